// Freezing and resuming the game: the pause key, the help window and the resume passes.
#include <ostream>
#include <vector>

#include "GameFixture.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

constexpr uint16_t kP = 'P', kRight = vk::Right, kInsert = vk::Insert;
constexpr uint32_t kHotkey = ss::Shift | ss::Alt | ss::Ctrl;

class Freeze : public GameFixture {
protected:
    void pauseKey(uint32_t shift = 0) { game().keyDown(kP, shift); }
};

struct ResumeCase {
    int32_t level;
    bool timer4, timer5, timer7;
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << "level " << c.level; }

class PauseResume : public Freeze, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PauseResume, FixedSetByLevelWithMarksLeftInPlace) {
    const ResumeCase c = GetParam();
    startAtLevel(c.level);
    std::vector<bool> ran;
    for (int32_t n = 1; n <= 10; ++n) ran.push_back(timer(n).Enabled());

    pauseKey();
    ASSERT_TRUE(game().Label2->Visible());
    for (int32_t n = 1; n <= 10; ++n) {
        SCOPED_TRACE("Timer" + std::to_string(n));
        EXPECT_EQ(timer(n).Tag, n <= 8 && ran[n - 1] ? 200 : 0);
        // Timer8 to Timer10 go on during the pause.
        EXPECT_EQ(timer(n).Enabled(), n >= 8 && ran[n - 1]);
    }

    pauseKey();
    EXPECT_FALSE(game().Label2->Visible());
    for (int32_t n : {1, 2, 3, 6}) EXPECT_TRUE(timer(n).Enabled()) << n;
    EXPECT_EQ(timer(4).Enabled(), c.timer4);
    EXPECT_EQ(timer(5).Enabled(), c.timer5);
    EXPECT_EQ(timer(7).Enabled(), c.timer7);
    for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(timer(n).Tag, ran[n - 1] ? 200 : 0) << n;
}

// Level 1 starts the blockade countdown too, but the resume leaves it stopped.
INSTANTIATE_TEST_SUITE_P(Levels, PauseResume,
                         ::testing::Values(ResumeCase{1, false, false, false},
                                           ResumeCase{2, true, false, false},
                                           ResumeCase{3, true, true, false}, ResumeCase{5, true, true, true},
                                           ResumeCase{6, true, true, false},
                                           ResumeCase{10, true, true, false}),
                         [](const auto& i) { return "Level" + std::to_string(i.param.level); });

TEST_F(Freeze, LevelFiveResumeStartsTheCountdownEvenWhenItHadRunOut) {
    startAtLevel(5);
    timer(7).setEnabled(false);
    pauseKey();
    EXPECT_EQ(timer(7).Tag, 0);
    pauseKey();
    EXPECT_TRUE(timer(7).Enabled());
}

TEST_F(Freeze, ArrowKeysDuringThePauseSetTheStepForLater) {
    startAtLevel(1);
    game().PlayerDX = game().PlayerDY = 0;
    const int32_t x = game().PlayerX;
    pauseKey();
    game().keyDown(kRight, 0);
    EXPECT_EQ(game().PlayerDX, 3);
    advance(600);
    EXPECT_EQ(game().PlayerX, x);  // frozen
    pauseKey();
    advance(60);
    EXPECT_EQ(game().PlayerX, x + 3);
}

TEST_F(Freeze, AFreezeKeepsOldMarksOfStoppedTimersAndMarksOnlyWhatStillRuns) {
    startAtLevel(5);
    timer(9).setEnabled(false);
    timer(9).Tag = 200;  // left over from an earlier freeze
    pauseKey();
    EXPECT_EQ(timer(8).Tag, 200);
    EXPECT_TRUE(timer(8).Enabled());
    timer(8).setEnabled(false);
    game().Info1Click();  // a second freeze: Timer8 no longer runs, its mark stays
    EXPECT_EQ(timer(8).Tag, 200);
    EXPECT_EQ(timer(9).Tag, 200);
    EXPECT_FALSE(timer(9).Enabled());
    // The help event's pass enables the marked ones among Timer1 to Timer8 and clears them all.
    app.Form2->helpRequest();
    for (int32_t n = 1; n <= 8; ++n) {
        EXPECT_EQ(timer(n).Tag, 0) << n;
        EXPECT_TRUE(timer(n).Enabled()) << n;
    }
    // Timer9 and Timer10 lie outside that pass.
    EXPECT_EQ(timer(9).Tag, 200);
    EXPECT_FALSE(timer(9).Enabled());
}

// F1 pressed in the help window raises its help event, whose pass resumes the game under
// the open window; the other windows have no help event and F1 changes nothing there.
TEST_F(Freeze, F1InTheHelpWindowRaisesItsHelpEvent) {
    startAtLevel(2);
    struct Case {
        Form* window;
        bool resumes;
    };
    const Case cases[] = {{app.Form3.get(), false}, {app.Form5.get(), false}, {app.Form2.get(), true}};
    for (const Case& c : cases) {
        game().Info1Click();  // Timer1 to Timer7 stopped and marked
        c.window->Show();
        c.window->keyDown(vk::F1, 0);
        EXPECT_EQ(timer(1).Enabled(), c.resumes) << c.window->Name();
        EXPECT_EQ(timer(1).Tag, c.resumes ? 0 : 200) << c.window->Name();
        c.window->Hide();
        app.Form2->Hide();
        game().ResumePass(10, 100);
    }
}

TEST_F(Freeze, EveryResumePassLeavesItsWholeRangeAtZeroOrHundred) {
    startAtLevel(3);
    for (int32_t n = 1; n <= 10; ++n) timer(n).Tag = 100 + n;  // no mark, just other values
    game().FreezePass(10);
    game().ResumePass(8, 0);
    for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(timer(n).Tag, 0) << n;
    EXPECT_EQ(timer(9).Tag, 200);  // Timer9 was running
    EXPECT_EQ(timer(10).Tag, 110);
    game().keyDown(kInsert, kHotkey);
    app.Form3->Button1Click();
    for (int32_t n = 1; n <= 10; ++n) EXPECT_EQ(timer(n).Tag, 100) << n;
}

TEST_F(Freeze, HelpCloseBoxHidesWithoutResuming) {
    startAtLevel(2);
    game().Info1Click();
    app.Form2->closeBox();
    EXPECT_FALSE(app.Form2->Visible());
    for (int32_t n = 1; n <= 7; ++n) EXPECT_FALSE(timer(n).Enabled()) << n;
    EXPECT_EQ(timer(1).Tag, 200);
}

TEST_F(Freeze, HelpTwiceKeepsThePageAndFreezesAgain) {
    startAtLevel(2);
    game().Info1Click();
    TForm2& help = *app.Form2;
    help.PageControl1->ActivePage = help.PageControl1->Pages[1];
    app.Form2->Button1Click();  // the player and enemy 1 run again
    game().Info1Click();
    game().Info1Click();
    EXPECT_TRUE(help.Visible());
    EXPECT_EQ(help.PageControl1->ActivePage->Name(), "TabSheet2");
    EXPECT_FALSE(timer(1).Enabled());
    EXPECT_FALSE(timer(2).Enabled());
    EXPECT_EQ(timer(1).Tag, 200);
}

}  // namespace
