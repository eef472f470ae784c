// Eating the energy points, the score, the win tests and the anchor bonus.
#include "GameFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// A game in its first level, nothing running yet but what the test starts.
class Points : public GameFixture {
protected:
    void SetUp() override {
        skipIntro();
        newGame();
        stopAll();
    }
    TForm1& g() { return game(); }
    void stopAll() {
        for (int n = 1; n <= 11; ++n) g().get<Timer>("Timer" + std::to_string(n)).setEnabled(false);
        g().FormT->setEnabled(false);
    }
    // Between p1 (256, 200) and p6 (273, 200): both are touched at once.
    void standOnTwoPoints() {
        g().PlayerX = 258;
        g().PlayerY = 195;
    }
    void standInAnchorRegion() {
        g().PlayerX = 29;  // the box x 29..44 reaches the region's last column 29
        g().PlayerY = 30;
        g().PlayerDX = g().PlayerDY = 0;
    }
};

}  // namespace

TEST_F(Points, TwoPointsInOneTickCountTwice) {
    standOnTwoPoints();
    g().Button1Click();
    EXPECT_FALSE(shape("p1").Visible());
    EXPECT_FALSE(shape("p6").Visible());
    EXPECT_TRUE(shape("p2").Visible());
    EXPECT_EQ(g().Tag, 2);
    EXPECT_EQ(g().Punkte->Tag, 10);
    EXPECT_EQ(g().Punkte->Caption(), "Punkte:10");
    g().Button1Click();  // hidden points are not eaten again
    EXPECT_EQ(g().Tag, 2);
}

TEST_F(Points, PointTouchesTheFullSixteenPixelBox) {
    // p46 (88, 272, 5 x 5): touched from x 73 to 93 and y 257 to 277, both ends included.
    struct Case {
        int32_t x, y;
        bool eaten;
    };
    const Case cases[] = {{73, 272, true}, {72, 272, false}, {93, 272, true}, {94, 272, false},
                          {88, 257, true}, {88, 256, false}, {88, 277, true}, {88, 278, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        shape("p46").Show();
        g().Tag = 0;
        g().PlayerX = c.x;
        g().PlayerY = c.y;
        g().Button1Click();
        EXPECT_EQ(shape("p46").Visible(), !c.eaten);
        EXPECT_EQ(g().Tag, c.eaten ? 1 : 0);
    }
}

TEST_F(Points, WinTestsAreEqualities) {
    struct Case {
        int32_t level, eatenBefore;
        bool wins;
    };
    const Case cases[] = {
        {1, 98, true},                     // two points at once still land on 100
        {1, 99, false},                    // 101 passes the target: this level is not won by points any more
        {9, 98, true},   {9, 99, true},    // level 9 also takes 101
        {8, 98, false},                    // level 8 needs all 106
        {8, 104, true},  {8, 103, false},  // 105
        {4, 98, false},                    // level 4 is won only at its exit
        {3, 103, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.eatenBefore);
        enterLevel(c.level);
        host.boxes.clear();
        g().Tag = c.eatenBefore;
        standOnTwoPoints();
        g().Button1Click();
        if (c.wins) {
            EXPECT_EQ(host.boxes, std::vector<std::string>{"Gewonnen"});
            EXPECT_EQ(g().Shape1->Tag, c.level + 1);
            EXPECT_EQ(g().Tag, 0);
        } else {
            EXPECT_TRUE(host.boxes.empty());
            EXPECT_EQ(g().Shape1->Tag, c.level);
            EXPECT_EQ(g().Tag, c.eatenBefore + 2);
            EXPECT_TRUE(g().Timer1->Enabled());
        }
    }
}

TEST_F(Points, WinningTheLastLevelFinishesTheGame) {
    enterLevel(10);
    g().Tag = 99;
    shape("p6").Hide();
    standOnTwoPoints();
    g().Button1Click();
    ASSERT_GE(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0], "Gewonnen");
    EXPECT_EQ(host.boxes[1], "Spiel geschafft!");
    EXPECT_EQ(g().Shape1->Tag, 11);
    EXPECT_TRUE(g().ver->Visible());
}

// "Gewonnen" is modal and the timers that were not stopped go on meanwhile: after an
// ordinary win the crocodile and the steering, after the last point of level 8 neither.
TEST_F(Points, GewonnenStopsOnlyWhatTheWinTestNames) {
    struct Case {
        int32_t level, eatenBefore;
        bool steeringAndCrocodileRun;
    };
    for (const Case& c : {Case{3, 98, true}, Case{8, 104, false}}) {
        SCOPED_TRACE(c.level);
        stopAll();
        enterLevel(c.level);
        g().Timer3->setEnabled(true);  // the steering runs throughout a game
        advance(500);                  // every figure has been drawn
        const int32_t crocOldY = g().CrocOldY, enemy1OldX = g().Enemy1OldX, enemy1OldY = g().Enemy1OldY;
        g().Enemy1DX = g().Enemy1DY = 0;  // only the steering gives it a step again
        g().Tag = c.eatenBefore;
        standOnTwoPoints();
        g().PlayerDX = g().PlayerDY = 0;
        host.messageReplies.push_back(script::Reply{.yes = false, .text = std::nullopt, .after = 600});
        g().Timer1Timer();
        ASSERT_EQ(host.boxes.back(), "Gewonnen");
        ASSERT_EQ(g().Shape1->Tag, c.level + 1);
        // Neither the player tick nor enemy 1 ran while the box was open.
        EXPECT_EQ(g().PlayerOldX, 258);
        EXPECT_EQ(g().Enemy1OldX, enemy1OldX);
        EXPECT_EQ(g().Enemy1OldY, enemy1OldY);
        EXPECT_EQ(g().CrocOldY != crocOldY, c.steeringAndCrocodileRun);
        EXPECT_EQ(g().Enemy1DX != 0 || g().Enemy1DY != 0, c.steeringAndCrocodileRun);
        // No level setup starts the steering again; the crocodile comes back with level 9.
        EXPECT_EQ(g().Timer3->Enabled(), c.steeringAndCrocodileRun);
        EXPECT_TRUE(g().Timer4->Enabled());
    }
}

TEST_F(Points, AnchorBonusOncePerLevel) {
    standInAnchorRegion();
    g().CheckAnchorBonus();
    EXPECT_EQ(g().Punkte->Tag, 1);
    EXPECT_EQ(g().Punkte->Caption(), "Punkte:1");
    EXPECT_EQ(g().AnchorBonusPending, 0);
    g().CheckAnchorBonus();
    EXPECT_EQ(g().Punkte->Tag, 1);
    g().NextLevel();
    standInAnchorRegion();
    g().CheckAnchorBonus();
    EXPECT_EQ(g().Punkte->Tag, 2);
    // One column further right is outside the region.
    g().NextLevel();
    standInAnchorRegion();
    g().PlayerX = 30;
    g().CheckAnchorBonus();
    EXPECT_EQ(g().Punkte->Tag, 2);
    EXPECT_EQ(g().AnchorBonusPending, 1);
}

TEST_F(Points, LifeLostInLevelOneBeforeTheBonusTakesTheAnchorAwayForGood) {
    struct Case {
        int32_t level;
        bool bonusTaken;
        int32_t anchorX, anchorY;
    };
    const Case cases[] = {
        {2, false, 0, 0},  // only level 1 moves the anchor
        {1, true, 0, 0},   // nor after the bonus was taken
        {1, false, -136, -312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.bonusTaken ? " after" : ""));
        enterLevel(c.level);
        g().AnchorBonusPending = c.bonusTaken ? 0 : 1;
        g().PlayerX = 400;
        g().PlayerY = 300;
        g().Enemy1X = 400;  // on the player
        g().Enemy1Y = 300;
        g().CheckContacts();
        EXPECT_EQ(g().AnchorX, c.anchorX);
        EXPECT_EQ(g().AnchorY, c.anchorY);
    }
    // The region is now off the window: no bonus in any level or later game.
    for (int32_t level : {1, 2}) {
        enterLevel(level);
        const int32_t score = g().Punkte->Tag;
        standInAnchorRegion();
        g().CheckAnchorBonus();
        EXPECT_EQ(g().Punkte->Tag, score);
        EXPECT_EQ(g().AnchorBonusPending, 1);
    }
    g().EndGame("Game Over");
    newGame();
    standInAnchorRegion();
    g().CheckAnchorBonus();
    EXPECT_EQ(g().Punkte->Tag, 0);
}

TEST_F(Points, AnchorBonusComesBeforeContactsInTheTick) {
    // A life lost in the very tick that reaches the region still gets the bonus first,
    // so the anchor stays.
    g().Timer1->setEnabled(true);
    advance(60);  // the first tick of the run
    standInAnchorRegion();
    g().Enemy1X = 29;
    g().Enemy1Y = 30;
    g().Timer1Timer();
    EXPECT_EQ(g().Leben->Tag, 4);
    EXPECT_EQ(g().AnchorX, 0);
    EXPECT_EQ(g().Punkte->Tag, 1);
}
