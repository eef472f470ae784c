// The crocodile in its lane and the level-10 snake: their tracks, poses and first ticks,
// the black trail, and what the snake puts back behind itself.
#include <array>
#include <ostream>
#include <vector>

#include "FrameMatch.h"
#include "GameFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

constexpr Pixel kLime = 0x00FF00, kYellow = 0xFFFF00;

class Hazards : public GameFixture {
protected:
    Hazards() {
        skipIntro();
        newGame();
    }
    TForm1& f() { return game(); }
    void startLevel(int32_t level) {
        enterLevel(level);
        app.repaintAll();
    }
    Pixel at(int32_t x, int32_t y) { return f().surface()->pixel(x, y); }
    bool allOf(int32_t x, int32_t y, int32_t w, int32_t h, Pixel p) {
        for (int32_t yy = y; yy < y + h; ++yy)
            for (int32_t xx = x; xx < x + w; ++xx)
                if (at(xx, yy) != p) return false;
        return true;
    }
};

}  // namespace

TEST_F(Hazards, CrocodileStartsAt27OnlyInTheFirstGameOfTheRun) {
    startLevel(2);
    ASSERT_EQ(f().CrocY, 40);
    f().Timer4Timer();
    EXPECT_EQ((std::array{f().CrocOldX, f().CrocOldY, f().CrocX, f().CrocY}), (std::array{448, 27, 448, 30}));

    f().EndGame("Game Over");
    newGame();
    startLevel(2);
    f().Timer4Timer();
    EXPECT_EQ((std::array{f().CrocOldX, f().CrocOldY, f().CrocX, f().CrocY}), (std::array{448, 40, 448, 43}));
}

TEST_F(Hazards, CrocodileWalksItsCycleInTwoAlternatingPoses) {
    startLevel(2);
    f().Timer4Timer();  // the first tick of the run
    f().CrocY = 40;     // as a level start or a lost life sets it
    std::vector<int32_t> expected;
    for (int32_t y = 40; y <= 337; y += 3) expected.push_back(y);
    for (int32_t y = 27; y <= 339; y += 3) expected.push_back(y);
    expected.push_back(27);
    ASSERT_EQ(expected.size(), 100u + 105u + 1u);

    std::vector<int32_t> drawnAt;
    for (size_t tick = 0; tick < expected.size(); ++tick) {
        const int32_t pose = f().CrocFrame;
        f().Timer4Timer();
        drawnAt.push_back(f().CrocOldY);
        EXPECT_EQ(f().CrocOldX, 448);
        EXPECT_EQ(f().CrocFrame, 1 - pose) << tick;
        if (f().CrocOldY + 83 <= f().ClientHeight()) {  // wholly inside the window
            EXPECT_EQ(framesDrawnAt(*f().ImageList2, *f().surface(), 448, f().CrocOldY),
                      std::vector<int32_t>{pose})
                << tick;
        }
    }
    EXPECT_EQ(drawnAt, expected);
}

TEST_F(Hazards, CrocodileLeavesABlackTrail) {
    startLevel(2);
    // The lane's left column runs down the lime outline of the enemy barrier f2.
    ASSERT_EQ(at(448, 100), kLime);
    ASSERT_EQ(at(447, 100), kLime);
    // An enemy drawn in the lane and then left standing still (its timer stopped).
    f().Timer2Timer();
    f().Enemy1X = 455;
    f().Enemy1Y = 250;
    f().Enemy1DX = 0;
    f().Enemy1Frame = 2;
    f().Timer2Timer();
    ASSERT_FALSE(allOf(455, 250, 15, 15, 0));
    for (int i = 0; i < 90; ++i) f().Timer4Timer();  // from y = 27 down to y = 297
    ASSERT_EQ(f().CrocOldY, 294);
    EXPECT_EQ(at(448, 100), 0u);
    EXPECT_EQ(at(447, 100), kLime);
    EXPECT_TRUE(allOf(448, 27, 24, 294 - 27, 0));
    EXPECT_TRUE(allOf(455, 250, 15, 15, 0));
}

namespace {

struct Drawn {
    int32_t y, pose;
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) { return os << "y " << d.y << " pose " << d.pose; }

class Sweeper : public Hazards {
protected:
    Sweeper() { startLevel(10); }
    // One sweeper tick: where it was drawn and the pose found on the window there.
    Drawn tick() {
        f().Timer11Timer();
        EXPECT_EQ(f().SweeperOldX, 432);
        EXPECT_EQ(f().SweeperX, 432);
        const std::vector<int32_t> poses =
            framesDrawnAt(*f().ImageList4, *f().surface(), 432, f().SweeperOldY);
        return {f().SweeperOldY, poses.size() == 1 ? poses[0] : -1};
    }
};

}  // namespace

TEST_F(Sweeper, SlidesBetweenItsTurnsWithPosesOfItsDirection) {
    ASSERT_FALSE(f().SweeperUnder);
    // Up from 264 to 51, down to 249, and up again; the pose advances on every tick, from
    // 0..2 while heading up and from 3..5 while heading down.
    std::vector<int32_t> ys;
    for (int32_t y = 264; y >= 51; y -= 3) ys.push_back(y);
    for (int32_t y = 54; y <= 249; y += 3) ys.push_back(y);
    for (int32_t y = 246; y >= 200; y -= 3) ys.push_back(y);
    std::vector<Drawn> expected;
    for (size_t k = 0; k < ys.size(); ++k) {
        const bool down = k > 0 && ys[k] > ys[k - 1];
        expected.push_back({ys[k], static_cast<int32_t>(k % 3) + (down ? 3 : 0)});
    }
    std::vector<Drawn> drawn;
    for (size_t k = 0; k < ys.size(); ++k) drawn.push_back(tick());
    EXPECT_EQ(drawn, expected);
}

TEST_F(Sweeper, PutsBackThePointInItsTrack) {
    auto pointWhole = [&] { return allOf(433, 160, 5, 5, kYellow); };
    ASSERT_TRUE(pointWhole());
    bool covered = false;
    while (f().SweeperY > 90) {
        tick();
        covered = covered || !pointWhole();
    }
    EXPECT_TRUE(covered);  // the snake did pass over p63
    EXPECT_TRUE(pointWhole());
}

TEST_F(Sweeper, KeepsGoingOverTheTitleScreenAfterAGameLostInLevel10) {
    for (int i = 0; i < 5; ++i) tick();
    f().Leben->Tag = 1;
    f().PlayerX = f().Enemy1X;
    f().PlayerY = f().Enemy1Y;
    f().CheckContacts();
    ASSERT_TRUE(f().ver->Visible());
    ASSERT_TRUE(f().Timer11->Enabled());
    const int32_t y = f().SweeperY;
    advance(1000);
    EXPECT_EQ(f().SweeperY, y - 30);
    EXPECT_EQ(framesDrawnAt(*f().ImageList4, *f().surface(), 432, f().SweeperOldY).size(), 1u);
    newGame();
    EXPECT_FALSE(f().Timer11->Enabled());
}
