// The runaway point p45 of levels 9 and 10: its step from the anchor, the walls that stop it,
// and where it stands across eating, level starts, lost lives and the end of a game.
#include <vector>

#include "GameFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

using Spot = XY;

class Runaway : public GameFixture {
protected:
    Runaway() {
        skipIntro();
        newGame();
        enterLevel(9);
    }
    TForm1& f() { return game(); }
    Spot point() { return {f().p45->Left(), f().p45->Top()}; }
    void setAnchor(int32_t x, int32_t y) {
        f().AnchorX = x;
        f().AnchorY = y;
    }
    void setPlayer(int32_t x, int32_t y) {
        f().PlayerX = x;
        f().PlayerY = y;
    }
    // A steering tick, then a runaway tick; returns where the point stands.
    Spot steerAndRun() {
        f().Timer3Timer();
        f().Timer10Timer();
        return point();
    }
};

}  // namespace

TEST_F(Runaway, AnchorInTheCornerAlwaysSendsItLeft) {
    // The look-ahead from (0, 0) meets the corner wall g10 on both axes, wherever the player is.
    for (Spot player : {Spot{500, 300}, Spot{30, 300}, Spot{300, 30}, Spot{40, 40}}) {
        SCOPED_TRACE(testing::Message() << player);
        setPlayer(player.x, player.y);
        f().Timer3Timer();
        EXPECT_EQ(f().RunawayDX, 3);
        EXPECT_EQ(f().RunawayDY, 0);
    }
}

TEST_F(Runaway, StopsAgainstG1AndIsTriedAgainOnEveryTick) {
    setPlayer(500, 300);
    f().Timer3Timer();
    // Without further steering the point moves by the last step until the wall zeroes it.
    std::vector<Spot> path;
    for (int i = 0; i < 3; ++i) {
        f().Timer10Timer();
        path.push_back(point());
    }
    EXPECT_EQ(path, (std::vector<Spot>{{133, 232}, {130, 232}, {130, 232}}));
    EXPECT_EQ(f().RunawayDX, 0);
    EXPECT_EQ(f().RunawayOldX, 130);
    // The steering sets the step again; the move to 127 meets g1 and is refused each time.
    EXPECT_EQ(steerAndRun(), (Spot{130, 232}));
    EXPECT_EQ(steerAndRun(), (Spot{130, 232}));
}

TEST_F(Runaway, AnchorOffTheFieldLetsThePlayerChooseLeftOrUp) {
    struct Case {
        const char* what;
        Spot player, stop;
    };
    setAnchor(-136, -312);
    for (const Case& c : {Case{"PlayerX - PlayerY > 176: left to g1", {300, 100}, {130, 232}},
                          Case{"PlayerX - PlayerY < 176: up to g9", {100, 300}, {136, 28}},
                          Case{"PlayerX - PlayerY = 176: no step", {276, 100}, {136, 232}}}) {
        SCOPED_TRACE(c.what);
        f().p45->setBounds(136, 232, 5, 5);
        f().RunawayOldX = 136;
        f().RunawayOldY = 232;
        setPlayer(c.player.x, c.player.y);
        Spot last = point();
        for (int i = 0; i < 100; ++i) {
            const Spot now = steerAndRun();
            EXPECT_LE(now.x, last.x);  // never right
            EXPECT_LE(now.y, last.y);  // never down
            last = now;
        }
        EXPECT_EQ(last, c.stop);
    }
}

TEST_F(Runaway, AnEatenPointMovesOnHiddenAndComesBackAtTheNextLevel) {
    setPlayer(136, 232);
    f().Button1Click();
    ASSERT_FALSE(f().p45->Visible());
    ASSERT_EQ(f().Punkte->Tag, 5);
    steerAndRun();
    steerAndRun();
    EXPECT_EQ(point(), (Spot{130, 232}));
    EXPECT_FALSE(f().p45->Visible());
    f().NextLevel();  // level 10 starts where the point now stands
    EXPECT_TRUE(f().p45->Visible());
    EXPECT_EQ(point(), (Spot{130, 232}));
    EXPECT_TRUE(f().Timer10->Enabled());
}

TEST_F(Runaway, LostLifeEndAndNewGamePutItBack) {
    struct Case {
        const char* what;
        void (*act)(TForm1&);
    };
    const Case cases[] = {
        {"life lost",
         [](TForm1& g) {
             g.PlayerX = g.Enemy1X;
             g.PlayerY = g.Enemy1Y;
             g.CheckContacts();
         }},
        {"game end", [](TForm1& g) { g.EndGame("Game Over"); }},
        {"new game", [](TForm1& g) { g.NeuesSpiel1Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f().p45->setBounds(130, 232, 5, 5);
        c.act(f());
        EXPECT_EQ(point(), (Spot{136, 232}));
    }
}

TEST_F(Runaway, AfterAGameLostInLevel9ItMovesOnUnderTheTitle) {
    setPlayer(500, 300);
    f().Timer3Timer();
    f().EndGame("Game Over");
    ASSERT_TRUE(f().ver->Visible());
    ASSERT_FALSE(f().Timer3->Enabled());
    EXPECT_EQ(point(), (Spot{136, 232}));
    // The steering is off, so the last step carries it to the wall.
    advance(1000);
    EXPECT_EQ(point(), (Spot{130, 232}));
}
