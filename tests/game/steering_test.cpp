// Chase steering: the quadrant rule with its tie-breaks, the look-ahead before walls and
// enemy barriers, and which subject looks ahead at which difficulty.
#include <vector>

#include "GameFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

using Step = XY;  // x and y the pixels moved

// GoogleTest builds the fixture anew for each test, so a test may move the wall, hide obstacles or
// change the difficulty without undoing it.
class Steering : public GameFixture {
protected:
    Steering() {
        skipIntro();
        newGame();
    }
    // Puts enemy 1, enemy 2 and the anchor on one spot and runs one steering tick.
    void steerAll(int32_t sx, int32_t sy, int32_t px, int32_t py) {
        // The handler is called directly, without moving the clock, so it works on the positions
        // just written. Walls, visibility and difficulty have to be set up before this call.
        TForm1& f = game();
        f.Enemy1X = f.Enemy2X = f.AnchorX = sx;
        f.Enemy1Y = f.Enemy2Y = f.AnchorY = sy;
        f.PlayerX = px;
        f.PlayerY = py;
        f.Timer3Timer();
    }
    Step enemy1() { return {game().Enemy1DX, game().Enemy1DY}; }
    Step enemy2() { return {game().Enemy2DX, game().Enemy2DY}; }
    Step runaway() { return {game().RunawayDX, game().RunawayDY}; }
    // A wall whose left edge is at x = 100, spanning the rows the subjects use.
    Shape& wallAt100() {
        Shape& g1 = shape("g1");
        // The wall covers x from 100 to 125. Touching an edge counts as a hit: a subject standing
        // at x = 125 is caught, one at 126 is clear.
        g1.setBounds(100, 136, 25, 137);
        return g1;
    }
};

struct QuadrantCase {
    const char* what;
    int32_t px, py;
    // Three pixels along the axis with the larger distance: a player at (130, 120) is 30 to the
    // right and 20 down, so {3, 0}. On equal distances left below and right above go sideways,
    // left above goes up, and right below gives no step. Nor does a player on the same row or
    // column.
    Step step;
};

// Subject at (100, 100), in open floor of level 1: the look-ahead finds nothing there.
const std::vector<QuadrantCase> kQuadrants = {
    {"right below, dx > dy", 130, 120, {3, 0}},
    {"right below, dx < dy", 120, 130, {0, 3}},
    {"right below, dx = dy: no tie-break", 130, 130, {0, 0}},
    {"left above, dx > dy", 70, 80, {-3, 0}},
    {"left above, dx < dy", 80, 70, {0, -3}},
    {"left above, dx = dy", 70, 70, {0, -3}},
    {"left below, dx > dy", 70, 120, {-3, 0}},
    {"left below, dx < dy", 80, 130, {0, 3}},
    {"left below, dx = dy", 70, 130, {-3, 0}},
    {"right above, dx > dy", 130, 80, {3, 0}},
    {"right above, dx < dy", 120, 70, {0, -3}},
    {"right above, dx = dy", 130, 70, {3, 0}},
    {"level, to the right", 200, 100, {0, 0}},
    {"level, to the left", 0, 100, {0, 0}},
    {"level, below", 100, 200, {0, 0}},
    {"level, above", 100, 0, {0, 0}},
    {"on the subject", 100, 100, {0, 0}},
};

}  // namespace

TEST_F(Steering, QuadrantRuleForEverySubject) {
    for (const QuadrantCase& c : kQuadrants) {
        SCOPED_TRACE(c.what);
        // A stale step must not survive: every tick starts from zero.
        game().Enemy1DX = game().Enemy2DY = game().RunawayDX = -3;
        // Enemy 2 was seeded on y and the other two on x, so a leftover on either axis shows where
        // the expected step has a zero, as in the level rows.
        steerAll(100, 100, c.px, c.py);
        EXPECT_EQ(enemy1(), c.step);
        EXPECT_EQ(enemy2(), c.step);
        EXPECT_EQ(runaway(), c.step);
    }
}

struct LookAheadCase {
    const char* what;
    int32_t sx, sy, px, py;
    Step step;
};

// The box tested is 15 wide and stands where the step would lead. From x = 82 it covers 85 to 100
// and touches the wall, so the step changes to the other axis, towards the player. That second
// step stands even if it hits too: from (85, 160) to (90, 300) down is blocked, and right is kept.
TEST_F(Steering, LookAheadTurnsBeforeObstacles) {
    wallAt100();
    const std::vector<LookAheadCase> cases = {
        {"test box at 85 touches the wall: turns down along it", 82, 160, 300, 200, {0, 3}},
        {"test box at 82 ends at 97: keeps going", 79, 160, 300, 200, {3, 0}},
        {"turns towards the player's side: up", 82, 160, 300, 100, {0, -3}},
        {"touching where it stands, level with the player: gets a step", 125, 160, 300, 160, {3, 0}},
        {"one pixel clear, level with the player: no step", 126, 160, 300, 160, {0, 0}},
        {"both tests hit: the step towards the player, into the wall", 85, 160, 90, 300, {3, 0}},
        {"on the open diagonal right below: no step", 85, 100, 185, 200, {0, 0}},
        {"on the diagonal beside the wall: the look-ahead gives a step", 85, 160, 185, 260, {3, 0}},
        {"enemy barrier f1 above: turns right", 200, 76, 210, 20, {3, 0}},
        {"enemy barrier f1 one pixel further: keeps going up", 200, 77, 210, 20, {0, -3}},
    };
    for (const LookAheadCase& c : cases) {
        SCOPED_TRACE(c.what);
        steerAll(c.sx, c.sy, c.px, c.py);
        // Enemy 2 is left out because its look-ahead depends on the difficulty, which has a test
        // of its own below.
        EXPECT_EQ(enemy1(), c.step);
        EXPECT_EQ(runaway(), c.step);
    }
}

TEST_F(Steering, HiddenObstaclesDoNotCount) {
    struct Case {
        const char* hidden;
        int32_t sx, sy, px, py;
        Step shown, hiddenStep;
    };
    wallAt100();
    for (const Case& c :
         {Case{"g1", 82, 160, 300, 200, {0, 3}, {3, 0}}, Case{"f1", 200, 76, 210, 20, {3, 0}, {0, -3}}}) {
        SCOPED_TRACE(c.hidden);
        steerAll(c.sx, c.sy, c.px, c.py);
        // Checked first to prove that the obstacle does turn the subject here; otherwise the plain
        // quadrant step after hiding it would show nothing.
        EXPECT_EQ(enemy1(), c.shown);
        shape(c.hidden).Hide();
        steerAll(c.sx, c.sy, c.px, c.py);  // visibility is read at the tick
        EXPECT_EQ(enemy1(), c.hiddenStep);
        EXPECT_EQ(runaway(), c.hiddenStep);
    }
}

TEST_F(Steering, DifficultyDecidesWhoLooksAhead) {
    struct Case {
        const char* item;
        bool enemy1Turns, enemy2Turns;
    };
    // The subject at (82, 160) is 218 pixels left of the player and 40 above, so the quadrant rule
    // alone says right; the look-ahead finds the wall and turns down.
    const Step turned{0, 3}, straight{3, 0};
    wallAt100();
    // One game, the difficulty changed between ticks: each tick reads the check marks anew.
    for (const Case& c :
         {Case{"sehrleicht1", false, false}, Case{"Leicht2", true, false}, Case{"Leicht1", true, true},
          Case{"Schwer1", true, true}, Case{"sehrleicht1", false, false}}) {
        SCOPED_TRACE(c.item);
        game().get<MenuItem>(c.item).click();
        steerAll(82, 160, 300, 200);
        EXPECT_EQ(enemy1(), c.enemy1Turns ? turned : straight);
        EXPECT_EQ(enemy2(), c.enemy2Turns ? turned : straight);
        // The runaway looks ahead at all four difficulties, even where neither enemy does. The
        // easiest one comes round again at the end to show that nothing lingers from the harder
        // ones.
        EXPECT_EQ(runaway(), turned);
    }
}

TEST_F(Steering, TheSteeringTimerRecomputesTheSteps) {
    // With these two stopped, their handlers cannot run during advance() and mix into the result.
    for (Timer* t : {game().Timer1, game().Timer2}) t->setEnabled(false);
    game().Enemy1X = 100;
    game().Enemy1Y = 100;
    game().PlayerX = 130;
    game().PlayerY = 120;
    game().Enemy1DX = 0;
    advance(99);
    EXPECT_EQ(enemy1(), (Step{3, 0}));
    // Swapping the distances from 30 and 20 to 20 and 30 must change the axis, which a step
    // computed once and kept would not do.
    game().PlayerX = 120;
    game().PlayerY = 130;
    advance(99);
    EXPECT_EQ(enemy1(), (Step{0, 3}));
}
