// The enemies: their move ticks with the movement check, the black square they leave over
// the crocodile, their pictures, and the separation with its repeatable draws.
#include <array>
#include <cstdlib>
#include <map>
#include <vector>

#include "FrameMatch.h"
#include "GameCopy.h"
#include "GameFixture.h"
#include "support/LcgRandom.h"
#include "toolkit/BoxTests.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

class Enemies : public GameFixture {
protected:
    Enemies() {
        skipIntro();
        newGame();
        app.repaintAll();
    }
    TForm1& f() { return game(); }
    // Enemy 1 at (x, y) with step (dx, dy), then one move tick.
    void moveEnemy1(int32_t x, int32_t y, int32_t dx, int32_t dy) {
        f().Enemy1X = x;
        f().Enemy1Y = y;
        f().Enemy1DX = dx;
        f().Enemy1DY = dy;
        f().Timer2Timer();
    }
};

}  // namespace

TEST_F(Enemies, FirstTickOfTheRunPlacesAndStartsThem) {
    // Level 1 parks enemy 2 off the field; its first tick of the run puts it at (33, 333).
    ASSERT_EQ(f().Enemy2X, -300);
    EXPECT_FALSE(f().Enemy1Under);
    f().Enemy1X = 250;  // overruled by the first tick
    f().Timer2Timer();
    f().Timer5Timer();
    EXPECT_TRUE(f().Enemy1Under);
    EXPECT_EQ((std::array{f().Enemy1OldX, f().Enemy1OldY, f().Enemy1X, f().Enemy1Y, f().Enemy1DX}),
              (std::array{100, 100, 103, 100, 3}));
    EXPECT_EQ((std::array{f().Enemy2OldX, f().Enemy2OldY, f().Enemy2X, f().Enemy2Y, f().Enemy2DX}),
              (std::array{33, 333, 36, 333, 3}));
    // A later tick draws where the position says.
    f().Enemy1X = 250;
    f().Timer2Timer();
    EXPECT_EQ(f().Enemy1OldX, 250);
}

TEST_F(Enemies, MovementCheckRefusesOverlapNotTouch) {
    struct Case {
        const char* what;
        const char* hide;  // obstacle hidden for the case, or nullptr
        int32_t x, y, dx, dy;
        bool refused;
    };
    f().Timer2Timer();  // the first tick of the run is behind us
    shape("g1").setBounds(100, 136, 25, 137);
    const std::vector<Case> cases = {
        {"ends at 85, last column 99, beside the wall", nullptr, 82, 160, 3, 0, false},
        {"ends at 86, one pixel into the wall", nullptr, 83, 160, 3, 0, true},
        {"the same wall hidden", "g1", 83, 160, 3, 0, false},
        {"up to f1's bottom edge", nullptr, 200, 76, 0, -3, false},
        {"one pixel into f1", nullptr, 200, 75, 0, -3, true},
        {"one pixel into f2", nullptr, 407, 200, 3, 0, true},
        {"beside f2", nullptr, 406, 200, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hide) shape(c.hide).Hide();
        moveEnemy1(c.x, c.y, c.dx, c.dy);
        EXPECT_EQ(f().Enemy1OldX, c.x);
        EXPECT_EQ(f().Enemy1OldY, c.y);
        if (c.refused) {
            EXPECT_EQ((std::array{f().Enemy1X, f().Enemy1Y, f().Enemy1DX, f().Enemy1DY}),
                      (std::array{c.x, c.y, 0, 0}));
        } else {
            EXPECT_EQ((std::array{f().Enemy1X, f().Enemy1Y, f().Enemy1DX, f().Enemy1DY}),
                      (std::array{c.x + c.dx, c.y + c.dy, c.dx, c.dy}));
        }
        if (c.hide) shape(c.hide).Show();
    }
}

TEST_F(Enemies, EnemyBarriersDoNotStopThePlayer) {
    struct Case {
        const char* barrier;
        int32_t x, y, dx, dy;
    };
    f().Timer2Timer();
    f().Timer1Timer();
    for (const Case& c : {Case{"f1", 200, 75, 0, -3}, Case{"f2", 407, 200, 3, 0}}) {
        SCOPED_TRACE(c.barrier);
        moveEnemy1(c.x, c.y, c.dx, c.dy);
        EXPECT_EQ(f().Enemy1X, c.x);  // refused
        EXPECT_EQ(f().Enemy1Y, c.y);
        f().Enemy1X = -500;  // out of the player's way
        f().PlayerX = c.x;
        f().PlayerY = c.y;
        f().PlayerDX = c.dx;
        f().PlayerDY = c.dy;
        for (int i = 0; i < 4; ++i) f().Timer1Timer();
        EXPECT_EQ(f().PlayerX, c.x + 4 * c.dx);
        EXPECT_EQ(f().PlayerY, c.y + 4 * c.dy);
        EXPECT_TRUE(InsetMeetsVisible(f().PlayerX, f().PlayerY, 1, 14, shape(c.barrier)));
    }
}

TEST_F(Enemies, StandingEnemyIsRedrawnInPlaceWithItsPicture) {
    f().Timer2Timer();
    for (int32_t frame : {1, 0, 2}) {
        SCOPED_TRACE(frame);
        f().Enemy1Frame = frame;
        moveEnemy1(200, 300, 0, 0);
        EXPECT_EQ(f().Enemy1X, 200);
        EXPECT_EQ(f().Enemy1OldX, 200);
        EXPECT_EQ(framesDrawnAt(*f().ImageList1, *f().surface(), 200, 300), std::vector<int32_t>{frame});
    }
}

TEST_F(Enemies, OverTheCrocodileItLeavesABlackSquare) {
    // The box (436, 100) covers the right part of the enemy barrier f2, which is not black.
    const Surface scene = *f().surface();
    auto square = [](const Surface& s) {
        std::vector<Pixel> px;
        for (int32_t y = 100; y < 115; ++y)
            for (int32_t x = 436; x < 451; ++x) px.push_back(s.pixel(x, y));
        return px;
    };
    const std::vector<Pixel> black(15 * 15, 0);
    ASSERT_NE(square(scene), black);
    f().Timer2Timer();
    for (bool crocThere : {false, true}) {
        SCOPED_TRACE(crocThere);
        // (448, 40) is the crocodile at its level start; its box reaches down to y = 123.
        f().CrocX = crocThere ? 448 : -200;
        f().CrocY = crocThere ? 40 : -200;
        moveEnemy1(436, 100, 0, 0);
        moveEnemy1(200, 300, 0, 0);  // moves on: the square at (436, 100) is put back
        EXPECT_EQ(square(*f().surface()), crocThere ? black : square(scene));
    }
}

TEST_F(Enemies, PicturesFollowTheHorizontalStep) {
    struct Case {
        int32_t dx, dy, frame;
    };
    const std::vector<Case> cases = {{3, 0, 1}, {-3, 0, 0}, {0, 3, 2}, {0, -3, 2}, {0, 0, 2}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& one = cases[i];
        const Case& two = cases[(i + 1) % cases.size()];
        f().Enemy1DX = one.dx;
        f().Enemy1DY = one.dy;
        f().Enemy2DX = two.dx;
        f().Enemy2DY = two.dy;
        f().FormTimer();
        EXPECT_EQ(f().Enemy1Frame, one.frame) << i;
        EXPECT_EQ(f().Enemy2Frame, two.frame) << i;
    }
}

namespace {

// The four fields a separation may change, and the values untouched around them.
struct Pair {
    int32_t e1x, e1y, e2x, e2y;
    auto operator<=>(const Pair&) const = default;
};

class Separation : public Enemies {
protected:
    Separation() {
        f().Enemy1StartX = 10;
        f().Enemy1StartY = 20;
        f().Enemy2StartX = 30;
        f().Enemy2StartY = 40;
        // Nothing moves while the clock is advanced to reseed the generator.
        for (int32_t n = 1; n <= 11; ++n) f().get<Timer>("Timer" + std::to_string(n)).setEnabled(false);
        f().FormT->setEnabled(false);
    }
    Pair separate(Pair at) {
        f().Enemy1X = at.e1x;
        f().Enemy1Y = at.e1y;
        f().Enemy2X = at.e2x;
        f().Enemy2Y = at.e2y;
        f().Timer6Timer();
        return {f().Enemy1X, f().Enemy1Y, f().Enemy2X, f().Enemy2Y};
    }
};

// Which coordinate went back to its start: 0 none, 1..4 for e1x, e1y, e2x, e2y; -1 for
// anything else (two changed, or one changed to another value).
int resetCoordinate(const Pair& before, const Pair& after) {
    const std::array<int32_t, 4> b{before.e1x, before.e1y, before.e2x, before.e2y};
    const std::array<int32_t, 4> a{after.e1x, after.e1y, after.e2x, after.e2y};
    const std::array<int32_t, 4> start{10, 20, 30, 40};
    int changed = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (a[i] == b[i]) continue;
        if (changed != 0 || a[i] != start[i]) return -1;
        changed = static_cast<int>(i) + 1;
    }
    return changed;
}

}  // namespace

TEST_F(Separation, OnlyMeetingBoxesAreSeparated) {
    struct Case {
        int32_t e2x, e2y;
        bool meet;
    };
    f().Enemy1OldX = f().Enemy2OldX = 77;
    f().Enemy1DX = f().Enemy2DY = -3;
    for (const Case& c :
         {Case{115, 100, true}, Case{116, 100, false}, Case{100, 115, true}, Case{100, 116, false},
          Case{85, 85, true}, Case{84, 100, false}, Case{100, 100, true}}) {
        SCOPED_TRACE(testing::Message() << c.e2x << ", " << c.e2y);
        const Pair before{100, 100, c.e2x, c.e2y};
        const int reset = resetCoordinate(before, separate(before));
        if (c.meet)
            EXPECT_GE(reset, 1);
        else
            EXPECT_EQ(reset, 0);
    }
    // The previous positions and the steps stay as they were.
    EXPECT_EQ((std::array{f().Enemy1OldX, f().Enemy2OldX, f().Enemy1DX, f().Enemy2DY}),
              (std::array{77, 77, -3, -3}));
}

TEST_F(Separation, TheFourOutcomesComeEvenly) {
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) {
        advance(1);  // a new clock reading reseeds the generator
        const Pair before{100, 100, 110, 105};
        ++seen[resetCoordinate(before, separate(before))];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [coordinate, count] : seen) {
        EXPECT_GE(coordinate, 1);
        EXPECT_GT(count, 60) << coordinate;
        EXPECT_LT(count, 140) << coordinate;
    }
}

TEST_F(Separation, SameClockSameDraw) {
    std::vector<Pair> first, second;
    for (int i = 0; i < 20; ++i) {
        advance(7);
        first.push_back(separate({100, 100, 110, 105}));
        second.push_back(separate({100, 100, 110, 105}));
    }
    EXPECT_EQ(first, second);
}

namespace {

struct Replay {
    std::vector<Pair> trace;  // where the enemies stood after every 50 ms
    int jumps = 0;            // separations seen: a coordinate moved further than a step
};

// A game in level 3 in which enemy 2 is pushed onto enemy 1 every half second.
Replay playOverlappingEnemies() {
    MemoryScoreStore store;
    Copy copy(store);
    Wusel& app = copy.app;
    TForm1& f = *app.Form1;
    f.NeuesSpiel1->click();
    f.Shape1->Tag = 2;
    f.NextLevel();
    Replay r;
    for (int i = 0; i < 100; ++i) {
        if (i % 10 == 0) {
            f.Enemy2X = f.Enemy1X + 7;
            f.Enemy2Y = f.Enemy1Y + 4;
        }
        const Pair before{f.Enemy1X, f.Enemy1Y, f.Enemy2X, f.Enemy2Y};
        app.scheduler.advanceTo(app.scheduler.now() + 50);
        const Pair after{f.Enemy1X, f.Enemy1Y, f.Enemy2X, f.Enemy2Y};
        r.trace.push_back(after);
        r.jumps += std::abs(after.e1x - before.e1x) > 3 || std::abs(after.e1y - before.e1y) > 3 ||
            std::abs(after.e2x - before.e2x) > 3 || std::abs(after.e2y - before.e2y) > 3;
    }
    return r;
}

}  // namespace

TEST(SeparationReplay, TheSameRunSeparatesTheSameWay) {
    const Replay one = playOverlappingEnemies();
    EXPECT_GE(one.jumps, 5);
    EXPECT_EQ(one.trace, playOverlappingEnemies().trace);
}

TEST(LcgRandomSequence, DrawsTheKnownSequencesForKnownSeeds) {
    // Seed 0, eight draws below 100; then a seed beyond 31 bits, eight draws below 4.
    LcgRandom r;
    r.randomize(0);
    std::vector<int32_t> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.next(100));
    EXPECT_EQ(got, (std::vector<int32_t>{0, 3, 86, 20, 27, 67, 31, 16}));
    r.randomize(4000000000u);
    got.clear();
    for (int i = 0; i < 8; ++i) got.push_back(r.next(4));
    EXPECT_EQ(got, (std::vector<int32_t>{0, 3, 1, 1, 3, 3, 3, 3}));
}
