/*
 * Follows the blockade of level 5 as time is advanced in milliseconds: Timer7 counts Label1 down
 * once a second and Timer8 switches the colour of the box l2. The count lives in Label1's Tag and
 * is repeated in its caption; at zero both controls are hidden. Some tests start level 5 with just
 * these two timers, others play up to it from a new game, because the label's state outlasts a
 * game and a later one meets what was left.
 */
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "LevelFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

class Blockade : public LevelFixture {
protected:
    // Level 5 with only the blockade's two timers running.
    void blockadeOnly() {
        startLevel(5);
        timer(7).setEnabled(true);
        timer(8).setEnabled(true);
    }
    // Tag and caption must agree, and the label and the box must show together.
    void expectStanding(int32_t count) {
        EXPECT_EQ(game().Label1->Tag, count);
        EXPECT_EQ(game().Label1->Caption(), std::to_string(count));
        EXPECT_TRUE(game().Label1->Visible());
        EXPECT_TRUE(game().l2->Visible());
    }
    // How many pixels of Label1's box have the colour.
    int countInLabel(Pixel colour) {
        const Rect box = game().Label1->boxOnWindow();
        int n = 0;
        // Right and bottom are exclusive, and the box is in the window's coordinates, as the
        // surface is.
        for (int32_t y = box.top; y < box.bottom; ++y)
            for (int32_t x = box.left; x < box.right; ++x) n += game().surface()->pixel(x, y) == colour;
        return n;
    }
};

}  // namespace

TEST_F(Blockade, StandsFortyNineSecondsAndIsGoneInTheFiftieth) {
    blockadeOnly();
    expectStanding(50);
    advance(49000);
    expectStanding(1);
    // After 49 ticks the count is 50 - 49 = 1; the last tick is due at 50000 ms, so one
    // millisecond earlier nothing may have changed.
    advance(999);
    expectStanding(1);
    advance(1);
    EXPECT_EQ(game().Label1->Tag, 0);
    EXPECT_EQ(game().Label1->Caption(), "0");  // never seen: the label is hidden at once
    EXPECT_FALSE(game().Label1->Visible());
    EXPECT_FALSE(game().l2->Visible());
    EXPECT_FALSE(game().Timer7->Enabled());
    EXPECT_TRUE(game().Timer8->Enabled());  // blinks on unseen until the next level
}

TEST_F(Blockade, BlinksRedFirstThenBlueEveryTwoHundredMilliseconds) {
    blockadeOnly();
    EXPECT_EQ(pixel(30, 30), toPixel(clBlue));
    advance(200);
    EXPECT_EQ(game().l2->BrushColor(), clRed);
    EXPECT_EQ(pixel(30, 30), toPixel(clRed));
    advance(199);
    EXPECT_EQ(game().l2->BrushColor(), clRed);
    advance(1);
    EXPECT_EQ(game().l2->BrushColor(), clBlue);
    EXPECT_EQ(pixel(30, 30), toPixel(clBlue));
}

TEST_F(Blockade, ATenSecondPauseKeepsItTenSecondsLonger) {
    skipIntro();
    newGame();
    // A new game begins at level 1, so four steps lead to level 5.
    for (int i = 1; i < 5; ++i) game().NextLevel();
    game().Leben->Tag = 1000000;  // the enemies may catch the standing player as often as they like
    // Half a second past the tenth tick, so the pause falls between two ticks and not on one.
    advance(10500);
    expectStanding(40);
    game().keyDown('P', 0);
    advance(10000);
    expectStanding(40);
    game().keyDown('P', 0);
    // 39 ticks fall into this stretch whether or not the half second before the pause still
    // counts: 40 - 39 = 1.
    advance(39000);
    expectStanding(1);
    advance(1000);
    EXPECT_FALSE(game().Label1->Visible());
    EXPECT_FALSE(game().l2->Visible());
}

TEST_F(Blockade, ALostLifeDoesNotRestartTheCountdownWhichRunsOnBehindTheMessage) {
    blockadeOnly();
    advance(20000);
    expectStanding(30);
    // Puts the first enemy on the player's own place, so that the check below finds a contact.
    game().Enemy1X = game().PlayerX;
    game().Enemy1Y = game().PlayerY;
    // The reply comes after 3000 ms, in which the countdown goes from 30 to 27 behind the open
    // box.
    host.messageReplies.push_back(script::Reply{false, std::nullopt, 3000});
    game().CheckContacts();
    ASSERT_EQ(host.boxes, std::vector<std::string>{"Du hast ein Leben verloren!"});
    expectStanding(27);
    // Timer7 is left running: 27 - 26 = 1 after the next 26 seconds.
    for (Timer* t : {game().Timer1, game().Timer2, game().Timer4}) t->setEnabled(false);
    advance(26000);
    expectStanding(1);
    advance(1000);
    EXPECT_FALSE(game().l2->Visible());
}

// The label's Tag before the new game, its Tag three seconds later, and whether Timer7 is still on
// by then.
struct StartCount {
    int32_t start, afterThree;
    bool running;
};
// GoogleTest finds this by the argument's type when it prints a parameter, so it has to stay in
// the namespace of StartCount.
void PrintTo(const StartCount& c, std::ostream* os) { *os << "count " << c.start; }

class BlockadeStart : public Blockade, public ::testing::WithParamInterface<StartCount> {};

// Level 1 starts the countdown unseen from whatever count the label was left with.
TEST_P(BlockadeStart, ACountAtOrBelowZeroNeverReachesZeroAgain) {
    const StartCount& c = GetParam();
    skipIntro();
    // Has to be set before newGame(), since the test is about the count a new game finds.
    game().Label1->Tag = c.start;
    newGame();
    stopAllTimers();
    timer(7).setEnabled(true);
    advance(3000);
    EXPECT_EQ(game().Label1->Tag, c.afterThree);
    EXPECT_EQ(game().Label1->Caption(), std::to_string(c.afterThree));
    EXPECT_EQ(game().Timer7->Enabled(), c.running);
    EXPECT_FALSE(game().Label1->Visible());
}

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Only a count that lands on 0 stops the timer: 2 stops at the second tick and stays 0, while 0
// goes on to -3. The lowest value wraps round: kMin, kMax, kMax - 1, kMax - 2.
INSTANTIATE_TEST_SUITE_P(Counts, BlockadeStart,
                         ::testing::Values(StartCount{3, 0, false}, StartCount{2, 0, false},
                                           StartCount{0, -3, true}, StartCount{-5, -8, true},
                                           StartCount{kMin, kMax - 2, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Blockade, ALaterGameDrawsTheCountdownGreyed) {
    blockadeOnly();
    // Repaints first, so that the pixels counted show the label's present state.
    game().Refresh();
    const int yellowEnabled = countInLabel(toPixel(clYellow));
    EXPECT_GT(yellowEnabled, 0);
    EXPECT_EQ(countInLabel(toPixel(clGray)), 0);

    game().NextLevel();  // level 6 disables the label for the rest of the run
    newGame();
    for (int i = 1; i < 5; ++i) game().NextLevel();
    // Keeps the count at 50 for the checks that follow.
    stopAllTimers();
    ASSERT_TRUE(game().Label1->Visible());
    EXPECT_FALSE(game().Label1->Enabled());
    EXPECT_EQ(game().Label1->Caption(), "50");
    game().Refresh();
    // Disabled, the same caption is drawn in grey and white, with no yellow left.
    EXPECT_EQ(countInLabel(toPixel(clYellow)), 0);
    EXPECT_GT(countInLabel(toPixel(clGray)), 0);
    EXPECT_GT(countInLabel(toPixel(clWhite)), 0);
}
