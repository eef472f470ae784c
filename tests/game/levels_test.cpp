/*
 * Compares the live game with a table of what each level from 1 to 10 shows, hides, starts and
 * places, then looks at the end of a game, a second game and a counter beyond the last level.
 * NextLevel raises Shape1's Tag by one and runs the setup for that number, so some tests write the
 * Tag to jump ahead. Controls and timers are looked up by name, and those a row does not list go
 * unchecked.
 */
#include <algorithm>
#include <vector>

#include "GameFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// Rows must start at level 1 and rise without gaps, because the test walks through them in a
// single game and takes one NextLevel per row.
struct LevelCase {
    int32_t level;
    std::vector<const char*> visible, hidden;
    std::vector<const char*> running, stopped;
    // Negative positions lie off the window, such as enemy 2 at (-300, -500) in levels 1 and 2.
    int32_t playerX, playerY, enemy1X, enemy1Y, crocY, enemy2X, enemy2Y;
};

// clang-format off
const std::vector<LevelCase> kLevels = {
    {1, {"g2", "g4", "L", "p1", "p100"}, {"l1", "l2", "g12", "SchBlau", "Label1", "p101"},
     {"Timer1", "Timer2", "Timer7", "Timer3", "Timer6", "Timer9", "Form"},
     {"Timer4", "Timer5", "Timer8", "Timer10", "Timer11"}, 500, 300, 100, 100, -200, -300, -500},
    {2, {"g2", "g4", "L"}, {"g12"}, {"Timer1", "Timer2", "Timer4"}, {"Timer5", "Timer7"},
     500, 300, 100, 100, 40, -300, -500},
    {3, {"g4"}, {"g2"}, {"Timer1", "Timer2", "Timer4", "Timer5"}, {"Timer7"}, 500, 300, 100, 100,
     40, 33, 333},
    {4, {"g12", "g13", "g14", "Telebim", "TorBlau", "SchBlau"}, {"g2"},
     {"Timer1", "Timer2", "Timer4", "Timer5"}, {"Timer7", "Timer8"}, 500, 300, 100, 100, 40, 33, 333},
    {5, {"Label1", "l1", "l2", "g2", "g15", "g16", "g17", "g18", "g19"}, {"TorBlau", "SchBlau", "Telebim"},
     {"Timer1", "Timer2", "Timer4", "Timer5", "Timer7", "Timer8"}, {"Timer10"}, 56, 200, 208, 280,
     40, 240, 320},
    {6, {"l4"}, {"l1", "l2", "g4", "g18", "Label1"}, {"Timer1", "Timer2", "Timer4", "Timer5"},
     {"Timer7", "Timer8"}, 500, 300, 100, 100, 40, 33, 333},
    {7, {"g4", "g22", "g23", "g24", "g25"}, {"l4"}, {"Timer1", "Timer2", "Timer4", "Timer5"},
     {"Timer10"}, 500, 300, 100, 100, 40, 33, 333},
    {8, {"p100", "p101", "p106"}, {"l4"}, {"Timer1", "Timer2", "Timer4", "Timer5"}, {"Timer10"},
     500, 300, 100, 100, 40, 33, 333},
    {9, {"g4", "g22", "g25"}, {"g16", "g17", "g19"},
     {"Timer1", "Timer2", "Timer4", "Timer5", "Timer10"}, {"Timer11"}, 500, 300, 100, 100, 40, 33, 333},
    {10, {"g4", "g22", "g25"}, {"g16", "g17", "g19"},
     {"Timer1", "Timer2", "Timer4", "Timer5", "Timer10", "Timer11"}, {"Timer7"}, 500, 300, 100, 100,
     40, 33, 333},
};
// clang-format on

class Levels : public GameFixture {};

}  // namespace

TEST_F(Levels, EachSetupShowsHidesStartsAndPlaces) {
    skipIntro();
    newGame();
    for (const LevelCase& c : kLevels) {
        // newGame has already set up level 1. Each later setup works on what the one before it
        // left, so a row can depend on earlier levels as well as its own.
        if (c.level > 1) game().NextLevel();
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(game().Shape1->Tag, c.level);
        EXPECT_EQ(game().Caption, "Level " + std::to_string(c.level));
        // The form's Tag counts the points eaten in this level, so each setup has to begin at
        // zero.
        EXPECT_EQ(game().Tag, 0);
        for (const char* n : c.visible) EXPECT_TRUE(game().get<Control>(n).Visible()) << n;
        for (const char* n : c.hidden) EXPECT_FALSE(game().get<Control>(n).Visible()) << n;
        for (const char* n : c.running) EXPECT_TRUE(game().get<Timer>(n).Enabled()) << n;
        for (const char* n : c.stopped) EXPECT_FALSE(game().get<Timer>(n).Enabled()) << n;
        EXPECT_EQ(game().PlayerX, c.playerX);
        EXPECT_EQ(game().PlayerY, c.playerY);
        EXPECT_EQ(game().Enemy1X, c.enemy1X);
        EXPECT_EQ(game().Enemy1Y, c.enemy1Y);
        EXPECT_EQ(game().CrocY, c.crocY);
        EXPECT_EQ(game().Enemy2X, c.enemy2X);
        EXPECT_EQ(game().Enemy2Y, c.enemy2Y);
        EXPECT_EQ(game().SweeperX, c.level == 10 ? 432 : -100);
    }
    EXPECT_EQ(game().CrocX, 448);  // only level 2 sets it; later levels keep it
    EXPECT_EQ(game().Label1->Enabled(), false);
}

TEST_F(Levels, AfterLevelTenTheGameIsFinished) {
    skipIntro();
    newGame();
    // Skips the setups of levels 2 to 10, so the end of the game is reached straight from the
    // state of level 1.
    game().Shape1->Tag = 10;
    game().NextLevel();
    // Comparing the whole list also fixes the order of the boxes and that no third one appears.
    EXPECT_EQ(host.boxes,
              (std::vector<std::string>{"Spiel geschafft!",
                                        "Wollen Sie wirklich in die Highscoreliste eingetragen werden?"}));
    EXPECT_EQ(game().Shape1->Tag, 11);
    EXPECT_TRUE(game().ver->Visible());
    EXPECT_TRUE(game().Wuselix->Visible());
    EXPECT_FALSE(game().Punkte->Visible());
    EXPECT_FALSE(game().Timer1->Enabled());
    EXPECT_EQ(game().Notiz1->Byte2, 0);
    // The runaway point and the enemy pictures are not stopped by the end of a game.
    EXPECT_TRUE(game().FormT->Enabled());
}

TEST_F(Levels, ASecondGameInheritsWhatTheFirstLeftBehind) {
    skipIntro();
    newGame();
    for (int i = 1; i < 8; ++i) game().NextLevel();  // up to level 8, leaving p101..p106
    // A marker value: finding 100 again below shows that newGame does not reset this Tag.
    game().SchBlau->Tag = 100;
    newGame();  // the highscore question is answered with No by default
    EXPECT_EQ(host.boxes.front(), "Wollen Sie wirklich in die Highscoreliste eingetragen werden?");
    EXPECT_EQ(game().Shape1->Tag, 1);
    // The walls come from level 5 and the two points from level 8. Level 9 hides g19, so going one
    // level further would change the result.
    for (const char* n : {"g15", "g19", "p101", "p106"}) EXPECT_TRUE(shape(n).Visible()) << n;
    EXPECT_FALSE(game().Label1->Enabled());  // the countdown of level 5 now draws greyed
    EXPECT_EQ(game().SchBlau->Tag, 100);
    EXPECT_EQ(game().Leben->Caption(), "Leben:5");
    EXPECT_EQ(game().Punkte->Caption(), "Punkte:0");
}

TEST_F(Levels, TheCheatConsoleCanPushTheCounterPastTheEnd) {
    skipIntro();
    newGame();
    game().Shape1->Tag = 11;
    game().NextLevel();  // level 12: the common steps only
    EXPECT_EQ(game().Shape1->Tag, 12);
    // Level 1 had this timer running. The common steps stop it, and no setup for level 12 starts
    // it again.
    EXPECT_FALSE(game().Timer1->Enabled());
    EXPECT_TRUE(shape("p1").Visible());
    // The caption is still the one newGame set, since it is written by the setups of the single
    // levels.
    EXPECT_EQ(game().Caption, "Level 1");
}
