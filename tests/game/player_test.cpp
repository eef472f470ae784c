// The player tick, its keys, the wall test, the save-under drawing of the figure and the
// teleport pads.
#include <climits>

#include "GameFixture.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// A running level 1 in which only the player tick runs.
class PlayerGame : public GameFixture {
protected:
    void SetUp() override {
        skipIntro();
        newGame();
        for (Timer* t : {g().Timer2, g().Timer3, g().Timer6, g().Timer7, g().Timer9, g().FormT})
            t->setEnabled(false);
    }
    TForm1& g() { return game(); }
    // One player tick, with the repaints the event loop carries out before it.
    void tick() { advance(g().Timer1->Interval()); }
    void put(int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
        g().PlayerX = x;
        g().PlayerY = y;
        g().PlayerDX = dx;
        g().PlayerDY = dy;
    }
    void key(uint16_t k, uint32_t shift = 0) { g().keyDown(k, shift); }
    // The scene as a full repaint draws it, without disturbing the window's own pixels.
    Surface scene() {
        app.repaintAll();
        Surface& window = *g().surface();
        const Surface kept = window;
        g().Refresh();
        Surface fresh = window;
        window = kept;
        return fresh;
    }
    // The window shows the scene and the player's frame where it was drawn last, nothing else.
    ::testing::AssertionResult onlyPlayerOverScene() {
        Surface expected = scene();
        g().ImageList1->draw(expected, g().PlayerFrame, g().PlayerOldX, g().PlayerOldY);
        if (*g().surface() == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "stray pixels with the player drawn at " << g().PlayerOldX << "," << g().PlayerOldY;
    }
};

// The same after the first player tick of the run.
class PlayerTick : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        tick();
    }
};

}  // namespace

TEST_F(PlayerGame, FirstTickOfTheRunPlacesTheFigureAndChangesNothingAtTheOrigin) {
    TForm1& f = g();
    app.repaintAll();
    const Surface before = *f.surface();
    EXPECT_FALSE(f.PlayerUnder);
    f.keyDown(vk::Right, 0);  // the first tick overrides what a key set before it
    f.PlayerX = 10;
    f.Timer1Timer();
    ASSERT_TRUE(f.PlayerUnder);
    EXPECT_EQ(f.PlayerUnder->width(), 15);
    EXPECT_EQ(f.PlayerUnder->height(), 15);
    EXPECT_EQ(f.PlayerOldX, 500);
    EXPECT_EQ(f.PlayerOldY, 300);
    EXPECT_EQ(f.PlayerX, 500);
    EXPECT_EQ(f.PlayerY, 300);
    EXPECT_EQ(f.PlayerDX, 0);
    EXPECT_EQ(f.PlayerDY, 0);
    EXPECT_EQ(f.PlayerFrame, 3);
    Surface expected = before;
    f.ImageList1->draw(expected, 3, 500, 300);
    EXPECT_TRUE(*f.surface() == expected);
}

TEST_F(PlayerTick, WalkingIntoAWallStopsWhereTheBodyWouldTouchIt) {
    // g1 is drawn at x 104..128, y 136..272. Only the inner 10 x 10 body is tested, so the
    // 15 x 15 figure stops overlapping the wall's drawn box by 2 pixels on every side.
    struct Case {
        const char* side;
        int32_t x, y, dx, dy;  // start three steps away
        int32_t stopX, stopY;
    };
    const Case cases[] = {
        {"from the left", 82, 200, 3, 0, 91, 200},      // 91 + 14 = 105: columns 104, 105 overlap
        {"from the right", 136, 200, -3, 0, 127, 200},  // columns 127, 128 overlap
        {"from above", 120, 114, 0, 3, 120, 123},       // rows 136, 137 overlap
        {"from below", 110, 280, 0, -3, 110, 271},      // rows 271, 272 overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        put(c.x, c.y, c.dx, c.dy);
        for (int i = 0; i < 3; ++i) tick();
        EXPECT_EQ(g().PlayerX, c.stopX);
        EXPECT_EQ(g().PlayerY, c.stopY);
        EXPECT_EQ(g().PlayerDX, c.dx);  // still walking: the last step just fitted
        tick();                         // the step into the wall is undone
        EXPECT_EQ(g().PlayerX, c.stopX);
        EXPECT_EQ(g().PlayerY, c.stopY);
        EXPECT_EQ(g().PlayerDX, 0);
        EXPECT_EQ(g().PlayerDY, 0);
        // Even a one-pixel step further would touch the body.
        put(c.stopX, c.stopY, c.dx / 3, c.dy / 3);
        tick();
        EXPECT_EQ(g().PlayerX, c.stopX);
        EXPECT_EQ(g().PlayerY, c.stopY);
        EXPECT_EQ(g().PlayerDX, 0);
    }
}

TEST_F(PlayerTick, HiddenWallsAndEnemyBarriersDoNotBlock) {
    put(320, 275, 3, 0);  // g21 (248, 272, 97, 25) is never shown
    tick();
    EXPECT_EQ(g().PlayerX, 323);
    put(430, 200, -3, 0);  // in the enemy barrier f2 (424, 56, 25, 257)
    tick();
    EXPECT_EQ(g().PlayerX, 427);
    EXPECT_EQ(g().PlayerDX, -3);
}

TEST_F(PlayerTick, HeldKeyDoesNotSpeedUpAndTheLastKeyWins) {
    put(400, 300);
    for (int i = 0; i < 5; ++i) key(vk::Right);  // auto-repeat between two ticks
    tick();
    EXPECT_EQ(g().PlayerX, 403);
    key(vk::Up);
    key(vk::Down);
    key(vk::Left);
    tick();
    EXPECT_EQ(g().PlayerX, 400);  // reversed at once, no stop between
    EXPECT_EQ(g().PlayerY, 300);
    EXPECT_EQ(g().PlayerFrame, 5);
    tick();
    EXPECT_EQ(g().PlayerX, 397);
}

TEST_F(PlayerTick, KeyMappingStepsAndFrames) {
    struct Case {
        bool hard, slowed;
        uint16_t key;
        int32_t dx, dy, frame;
    };
    const Case cases[] = {
        {false, false, vk::Up, 0, -3, 3},
        {false, false, vk::Down, 0, 3, 3},
        {false, false, vk::Left, -3, 0, 5},
        {false, false, vk::Right, 3, 0, 4},
        {false, true, vk::Up, 0, -1, 6},
        {false, true, vk::Down, 0, 1, 6},
        {false, true, vk::Left, -1, 0, 7},
        {false, true, vk::Right, 1, 0, 8},
        // "Schwer" turns every arrow a quarter turn clockwise.
        {true, false, vk::Left, 0, -3, 3},
        {true, false, vk::Right, 0, 3, 3},
        {true, false, vk::Down, -3, 0, 5},
        {true, false, vk::Up, 3, 0, 4},
        {true, true, vk::Left, 0, -1, 6},
        {true, true, vk::Right, 0, 1, 6},
        {true, true, vk::Down, -1, 0, 7},
        {true, true, vk::Up, 1, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "key " << c.key << (c.hard ? " Schwer" : "") << (c.slowed ? " slowed" : ""));
        if (c.hard)
            g().Schwer1Click();
        else
            g().Leicht1Click();
        ASSERT_EQ(g().Schwer1->Checked, c.hard);
        g().Slowed = c.slowed ? 1 : 0;
        key(c.key);
        EXPECT_EQ(g().PlayerDX, c.dx);
        EXPECT_EQ(g().PlayerDY, c.dy);
        EXPECT_EQ(g().PlayerFrame, c.frame);
    }
}

TEST_F(PlayerTick, MovementKeysIgnoreModifiersAndOtherKeysDoNothing) {
    put(400, 300);
    key(vk::Down, ss::Shift | ss::Alt | ss::Ctrl | ss::Left | ss::Right | ss::Middle);
    EXPECT_EQ(g().PlayerDY, 3);
    EXPECT_EQ(g().PlayerFrame, 3);
    key(65);  // "A"
    key(vk::Insert);
    EXPECT_EQ(g().PlayerDY, 3);
    EXPECT_EQ(g().PlayerDX, 0);
}

TEST_F(PlayerTick, SpaceStopsAndKeepsTheFrame) {
    put(400, 300);
    key(vk::Left);
    tick();
    key(vk::Space, ss::Ctrl);
    tick();
    EXPECT_EQ(g().PlayerX, 397);
    EXPECT_EQ(g().PlayerDX, 0);
    EXPECT_EQ(g().PlayerDY, 0);
    EXPECT_EQ(g().PlayerFrame, 5);
}

TEST_F(PlayerTick, StepTakenOnTheBombStaysSlowAfterLeavingIt) {
    // The L-bomb Image1 covers x 104..117, y 112..132.
    put(125, 115, -3, 0);
    tick();
    tick();
    EXPECT_EQ(g().Slowed, 0);
    tick();  // 116: on the bomb
    EXPECT_EQ(g().PlayerX, 116);
    EXPECT_EQ(g().PlayerDX, 0);
    EXPECT_EQ(g().PlayerFrame, 6);
    EXPECT_EQ(g().Slowed, 1);
    key(vk::Left);
    EXPECT_EQ(g().PlayerDX, -1);
    EXPECT_EQ(g().PlayerFrame, 7);
    while (g().Slowed == 1 && g().PlayerX > 60) tick();
    EXPECT_EQ(g().PlayerX, 88);  // 88 + 15 < 104: off the bomb
    EXPECT_EQ(g().PlayerFrame, 3);
    tick();
    EXPECT_EQ(g().PlayerX, 87);  // the slow step stays until the next key
    EXPECT_EQ(g().PlayerDX, -1);
    key(vk::Left);
    EXPECT_EQ(g().PlayerDX, -3);
    EXPECT_EQ(g().PlayerFrame, 5);
}

TEST_F(PlayerTick, StandingInsideAVisibleBarrierCannotMove) {
    g().l2->Show();  // the level-5 blockade (24, 24, 25, 25)
    for (uint16_t k : {vk::Left, vk::Up, vk::Right, vk::Down}) {
        SCOPED_TRACE(k);
        put(26, 27);  // where the pad t4 puts the player
        key(k);
        tick();
        EXPECT_EQ(g().PlayerX, 26);
        EXPECT_EQ(g().PlayerY, 27);
        EXPECT_EQ(g().PlayerDX, 0);
        EXPECT_EQ(g().PlayerDY, 0);
    }
    g().l2->Hide();
    key(vk::Right);
    tick();
    EXPECT_EQ(g().PlayerX, 29);
}

TEST_F(PlayerTick, CheatHotkeyNeedsExactlyShiftAltCtrl) {
    struct Case {
        uint32_t shift;
        bool opens;
    };
    const Case cases[] = {
        {ss::Ctrl, false},
        {ss::Shift | ss::Ctrl, false},
        {ss::Shift | ss::Alt, false},
        {ss::Shift | ss::Alt | ss::Ctrl | ss::Left, false},
        {ss::Shift | ss::Alt | ss::Ctrl | ss::Right, false},
        {ss::Shift | ss::Alt | ss::Ctrl | ss::Middle, false},
        {ss::Shift | ss::Alt | ss::Ctrl, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        key(vk::Insert, c.shift);
        EXPECT_EQ(app.Form3->Visible(), c.opens);
        EXPECT_EQ(g().Timer1->Enabled(), !c.opens);
        EXPECT_EQ(g().Timer1->Tag, c.opens ? 200 : 0);
    }
}

TEST_F(PlayerTick, PositionsWrapInsteadOfOverflowing) {
    put(INT32_MAX - 1, 300, 3, 0);
    tick();
    EXPECT_EQ(g().PlayerX, INT32_MIN + 1);
    tick();  // drawn and restored far outside: nothing on the window changes
    EXPECT_TRUE(onlyPlayerOverScene());
}

// Save-under drawing of the figure.

TEST_F(PlayerTick, WalkingLeavesNoTrailOverPointsAndWalls) {
    // Along the row of points above g3, then into g2's lower end and back out. Each time
    // the figure is put down, its box holds no uneaten point.
    put(175, 195, 3, 0);
    for (int i = 0; i < 20; ++i) {
        tick();
        ASSERT_TRUE(onlyPlayerOverScene()) << "tick " << i;
    }
    EXPECT_GT(g().Tag, 0);  // points were eaten on the way
    put(228, 199, 0, -3);   // up into g2 (240, 128, 25, 65)
    for (int i = 0; i < 4; ++i) {
        tick();
        ASSERT_TRUE(onlyPlayerOverScene()) << "up " << i;
    }
    EXPECT_EQ(g().PlayerDY, 0);
    key(vk::Down);
    for (int i = 0; i < 3; ++i) {
        tick();
        ASSERT_TRUE(onlyPlayerOverScene()) << "down " << i;
    }
}

TEST_F(PlayerTick, RepaintWipesTheFigureAndTheNextTickDrawsItAgain) {
    put(400, 300, -3, 0);
    tick();
    Surface& window = *g().surface();
    const Surface drawn = window;
    g().Refresh();
    EXPECT_FALSE(window == drawn);
    EXPECT_TRUE(window == scene());  // only the scene is left
    tick();
    EXPECT_EQ(g().PlayerOldX, 397);
    EXPECT_TRUE(onlyPlayerOverScene());
}

TEST_F(PlayerTick, RestorePutsBackAPointEatenUnderTheFigure) {
    // The figure is put down over p46 (88, 272): the tick saves the point with the
    // background, eats it, and the next restore brings its pixels back.
    put(84, 268, -3, 0);
    tick();
    EXPECT_FALSE(shape("p46").Visible());
    for (int i = 0; i < 6; ++i) tick();  // well past the point
    app.repaintAll();
    const Pixel yellow = toPixel(clYellow);
    EXPECT_EQ(g().surface()->pixel(90, 274), yellow);
    EXPECT_EQ(g().surface()->pixel(88, 272), yellow);
    g().Refresh();  // the next repaint of the place covers the ghost
    EXPECT_EQ(g().surface()->pixel(90, 274), toPixel(clBlack));
}

TEST_F(PlayerTick, ParkedOutsideTheWindowDrawsNothing) {
    put(-100, -200);
    tick();
    tick();
    EXPECT_TRUE(*g().surface() == scene());
    put(580, 420);  // just past the bottom-right corner
    tick();
    tick();
    EXPECT_TRUE(*g().surface() == scene());
}

// Teleport pads.

TEST_F(PlayerTick, WalkingIntoPadOneComesOutOnTheRightStillMovingLeft) {
    put(30, 27, -3, 0);
    tick();
    tick();
    EXPECT_EQ(g().PlayerX, 24);  // 24 + 2 > 25: not yet on t1
    tick();
    EXPECT_EQ(g().PlayerX, 528);
    EXPECT_EQ(g().PlayerY, 27);
    EXPECT_EQ(g().PlayerDX, -3);
    EXPECT_EQ(g().PlayerOldX, 24);
    tick();  // drawn at the exit, erased at the pad
    EXPECT_EQ(g().PlayerX, 525);
    EXPECT_TRUE(onlyPlayerOverScene());
}

TEST_F(PlayerTick, EveryPadLeadsBesideItsPartnerAndNeverBack) {
    struct Case {
        const char* pad;
        int32_t exitX, exitY;
    };
    const Case cases[] = {
        {"t1", 528, 27}, {"t2", 27, 344}, {"t3", 451, 344}, {"t4", 26, 27},
        {"t5", 26, 339}, {"t6", 451, 26}, {"t7", 27, 26},   {"t8", 528, 339},
    };
    shape("t3").Hide();  // pads work unseen and unconditionally
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        const Shape& pad = shape(c.pad);
        put(pad.Left() + 5, pad.Top() + 5, 1, 0);
        g().PlayerOldX = 77;
        g().PlayerFrame = 8;
        g().CheckTeleportPads();
        EXPECT_EQ(g().PlayerX, c.exitX);
        EXPECT_EQ(g().PlayerY, c.exitY);
        EXPECT_EQ(g().PlayerDX, 1);  // step, previous place and frame stay
        EXPECT_EQ(g().PlayerOldX, 77);
        EXPECT_EQ(g().PlayerFrame, 8);
        g().CheckTeleportPads();  // the exit lies on no pad: one teleport, never back
        EXPECT_EQ(g().PlayerX, c.exitX);
        EXPECT_EQ(g().PlayerY, c.exitY);
    }
}

TEST_F(PlayerTick, StandingStillOnAnExitStaysThere) {
    put(528, 27);
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(g().PlayerX, 528);
    EXPECT_EQ(g().PlayerY, 27);
}

TEST_F(PlayerTick, ExitBesideAnUnknownSideMovesNothing) {
    shape("t4").Tag = 7;  // no side 0 to 3
    put(5, 29);
    g().CheckTeleportPads();
    EXPECT_EQ(g().PlayerX, 5);
    EXPECT_EQ(g().PlayerY, 29);
}

TEST_F(PlayerTick, AnExitOnALaterPadLeadsOnInTheSameTick) {
    // The pads are tested in order against the position as it now is. The layout puts no
    // exit on a pad; a moved t5 over t1's exit shows the rule.
    shape("t5").setBounds(520, 20, 25, 25);
    put(5, 29);
    g().CheckTeleportPads();
    EXPECT_EQ(g().PlayerX, 26);  // beside t8, t5's partner
    EXPECT_EQ(g().PlayerY, 339);
}
