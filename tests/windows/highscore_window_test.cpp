// The highscore window: the table filled from the store on every show, and the game going
// on however the window is closed.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

struct Row {
    std::string name, score;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name << " | " << r.score; }

class HighscoreWindow : public GameFixture {
protected:
    HighscoreWindow() { skipIntro(); }

    TForm5& window() { return *app.Form5; }
    std::vector<Row> rows() {
        std::vector<Row> r;
        for (int i = 1; i <= 10; ++i)
            r.push_back({window().get<Label>("n" + std::to_string(i)).Caption(),
                         window().get<Label>("p" + std::to_string(i)).Caption()});
        return r;
    }
    static std::vector<Row> emptyRows() { return std::vector<Row>(10, Row{"Niemand", "0"}); }
    void reopen() {
        window().Hide();
        game().Highscor1->click();
    }
};

TEST_F(HighscoreWindow, AnEmptyStoreShowsNiemandAndZeroInEveryRow) {
    game().Highscor1->click();
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(window().Caption, "Highscore");
    EXPECT_EQ(rows(), emptyRows());
    const char* places[] = {"Label24", "Label15", "Label16", "Label17", "Label23",
                            "Label22", "Label20", "Label18", "Label19", "Label21"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(window().get<Label>(places[i]).Caption(), std::to_string(i + 1));
    EXPECT_EQ(window().get<Label>("Label11").Caption(), "Namen");
    EXPECT_EQ(window().get<Label>("Label12").Caption(), "Punkt");
}

TEST_F(HighscoreWindow, EachRecordFillsItsRow) {
    setStored("1", "Anna}900");
    setStored("2", "a}b}c}700");  // the name ends at the first "}", the points follow the last
    setStored("3", "}007");        // an empty name; the digits as stored
    game().Highscor1->click();
    std::vector<Row> expected = emptyRows();
    expected[0] = {"Anna", "900"};
    expected[1] = {"a", "700"};
    expected[2] = {"", "007"};
    EXPECT_EQ(rows(), expected);
    // Names and points fit their text; the places keep their box.
    EXPECT_EQ(window().get<Label>("n3").Width(), 0);
    EXPECT_LT(window().get<Label>("n2").Width(), window().get<Label>("n1").Width());
    EXPECT_LT(window().get<Label>("n1").Width(), window().get<Label>("n4").Width());  // "Anna" < "Niemand"
    EXPECT_EQ(window().get<Label>("Label21").Width(), 14);
}

TEST_F(HighscoreWindow, ARecordWithoutMarkerShowsWhole) {
    setStored("1", "kaputt");
    game().Highscor1->click();
    EXPECT_EQ(rows()[0], (Row{"kaputt", "kaputt"}));
}

// A long name ends with "…" before the column line at x 169, its whole text the hint, and
// the points beside it stay whole; a short name is not cut.
TEST_F(HighscoreWindow, ALongNameIsCutAtItsColumn) {
    const std::string thirty = "Mustermann Mustermann Musterma";
    const std::string longest(255, 'W');
    std::string wide;  // sixty times ł, two bytes each
    for (int i = 0; i < 60; ++i) wide += "\xC5\x82";
    setStored("1", thirty + "}123456");
    setStored("2", longest + "}99");
    setStored("3", wide + "}7");
    setStored("4", "Anna}5");
    game().Highscor1->click();
    const std::string names[] = {thirty, longest, wide};
    for (int i = 1; i <= 3; ++i) {
        const Label& name = window().get<Label>("n" + std::to_string(i));
        const std::string& whole = names[i - 1];
        EXPECT_EQ(name.Hint, whole) << i;
        ASSERT_GT(name.Caption().size(), 3u) << i;
        EXPECT_EQ(name.Caption().substr(name.Caption().size() - 3), "\xE2\x80\xA6") << i;
        EXPECT_EQ(whole.compare(0, name.Caption().size() - 3, name.Caption(), 0, name.Caption().size() - 3), 0) << i;
        EXPECT_LE(name.Left() + name.Width(), 167) << i;
        EXPECT_GT(name.Left() + name.Width(), 155) << i;  // cut no sooner than it must be
    }
    EXPECT_EQ((window().get<Label>("n3").Caption().size() - 3) % 2, 0u);  // whole characters only
    EXPECT_EQ(rows()[0].score, "123456");
    EXPECT_EQ(rows()[1].score, "99");
    EXPECT_EQ(rows()[3], (Row{"Anna", "5"}));
    EXPECT_EQ(window().get<Label>("n4").Hint, "Anna");
}

// Control characters and broken UTF-8 from the list reach neither caption nor hint.
TEST_F(HighscoreWindow, ControlCharactersShowAsQuestionMarks) {
    setStored("1", std::string("a\tb\x1B[31m\x7F\xC2\x85\xFF", 12) + "}1\n2");
    game().Highscor1->click();
    EXPECT_EQ(rows()[0], (Row{"a?b?[31m???", "1?2"}));
    EXPECT_EQ(window().get<Label>("n1").Hint, "a?b?[31m???");
}

// The labels keep what they showed: a place that loses its value keeps its last row, and
// a later show overwrites only the places that have a value.
TEST_F(HighscoreWindow, PlacesWithoutValueKeepTheirCaptions) {
    setStored("1", "a}3");
    setStored("2", "b}2");
    game().Highscor1->click();
    setStored("2", std::nullopt);
    setStored("1", "c}9");
    reopen();
    std::vector<Row> expected = emptyRows();
    expected[0] = {"c", "9"};
    expected[1] = {"b", "2"};
    EXPECT_EQ(rows(), expected);
}

TEST_F(HighscoreWindow, EveryShowReadsTheStoreAfresh) {
    game().Highscor1->click();
    setStored("1", "neu}5");
    EXPECT_EQ(rows()[0], (Row{"Niemand", "0"}));  // the open window does not follow the store
    reopen();
    EXPECT_EQ(rows()[0], (Row{"neu", "5"}));
}

// "Highscore" freezes the game; however the window goes, the marked timers run again and
// every freeze mark becomes 100.
TEST_F(HighscoreWindow, HidingItResumesTheGameWhicheverWay) {
    struct Way {
        const char* what;
        std::function<void(TForm5&)> close;
    };
    const std::vector<Way> ways = {
        {"OK", [](TForm5& w) { w.BitBtn1->click(); }},
        {"the close box", [](TForm5& w) { w.closeBox(); }},
        {"Enter", [](TForm5& w) { w.keyDown(vk::Return, 0); }},
    };
    newGame();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        game().Timer2->setEnabled(false);  // not running: stays stopped
        game().Highscor1->click();
        for (int n = 1; n <= 10; ++n) EXPECT_FALSE(game().get<Timer>("Timer" + std::to_string(n)).Enabled()) << n;
        EXPECT_EQ(game().Timer1->Tag, 200);
        const int32_t earlierResume = &way == &ways.front() ? 0 : 100;
        EXPECT_EQ(game().Timer2->Tag, earlierResume);
        way.close(window());
        EXPECT_FALSE(window().Visible());
        EXPECT_TRUE(game().Timer1->Enabled());
        EXPECT_TRUE(game().Timer3->Enabled());
        EXPECT_FALSE(game().Timer2->Enabled());
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(game().get<Timer>("Timer" + std::to_string(n)).Tag, 100) << n;
    }
}

TEST_F(HighscoreWindow, EscDoesNotCloseIt) {
    game().Highscor1->click();
    window().keyDown(vk::Escape, 0);
    EXPECT_TRUE(window().Visible());
}

}  // namespace
