// The window set as every port shows it: the kind of window each core window needs, which
// follows which, the owners, and the titles.
#include <vector>

#include "GameFixture.h"
#include "shell/WindowSet.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// Runs a WindowSet over the fixture's app and checks the window kinds, owners and titles it
// reports and the calls it makes when core windows change. Its two callbacks write into vectors
// that the tests compare with the expected sequence, while titles are polled through retitled().
// Windows are named by index, so of() translates a form before each comparison.
class WindowSetTest : public GameFixture {
protected:
    struct Shown {
        size_t window;
        bool visible;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    std::vector<size_t> fronts;
    // Declared after the vectors its callbacks fill, so they are built before it and destroyed
    // after it.
    WindowSet set{app,
                  [this](size_t i, bool v) {
                      shown.push_back({i, v});
                  },
                  [this](size_t i) { fronts.push_back(i); }};
    size_t of(const Form& f) const { return set.indexOf(f); }
};

TEST_F(WindowSetTest, EachCoreWindowHasItsKindItsOwnerAndItsTitle) {
    struct Case {
        const Form* form;
        WindowKind kind;
        const Form* owner;
        const char* title;
    };
    const Case cases[] = {
        {app.Form4.get(), WindowKind::Intro, nullptr, "Wuselix 1.0"},  // never "Form4"
        {app.Form1.get(), WindowKind::Game, nullptr, "Level 1"},
        {app.Form2.get(), WindowKind::Side, app.Form1.get(), "Info"},
        {app.Form3.get(), WindowKind::Side, app.Form1.get(), "Cheat !!!"},
        {app.Form5.get(), WindowKind::Side, app.Form1.get(), "Highscore"},
    };
    // With five distinct forms in the table, this size means no window goes unchecked.
    ASSERT_EQ(set.size(), 5u);
    for (const Case& c : cases) {
        const size_t i = of(*c.form);
        EXPECT_EQ(&set.form(i), c.form);
        EXPECT_EQ(set.kind(i), c.kind) << c.form->Name();
        EXPECT_EQ(set.owner(i), c.owner ? std::optional<size_t>(of(*c.owner)) : std::nullopt)
            << c.form->Name();
        EXPECT_EQ(set.title(i), c.title) << c.form->Name();
    }
    EXPECT_EQ(WindowSet::taskbarTitle(), "Wuselix 1.0");
}

TEST_F(WindowSetTest, WindowsFollowTheCoreAndTheGameTitleFollowsTheLevel) {
    EXPECT_EQ(set.retitled().size(), set.size());  // every title once
    EXPECT_TRUE(set.retitled().empty());
    skipIntro();  // the game window comes, the intro goes
    EXPECT_EQ(shown, (std::vector<Shown>{{of(*app.Form1), true}, {of(*app.Form4), false}}));
    // Drops the intro's two entries so that the next comparison sees the clicks alone.
    shown.clear();
    game().Highscor1->click();
    game().Highscor1->click();  // shown again: to the front
    EXPECT_EQ(shown, (std::vector<Shown>{{of(*app.Form5), true}}));
    EXPECT_EQ(fronts, std::vector<size_t>{of(*app.Form5)});
    app.Form5->BitBtn1->click();
    newGame();
    game().NextLevel();
    // The two calls at the start used up the initial titles, so only the change to "Level 2" is
    // left to report.
    EXPECT_EQ(set.retitled(), std::vector<size_t>{of(*app.Form1)});
    EXPECT_EQ(set.title(of(*app.Form1)), "Level 2");
}

}  // namespace
