/*
 * Tests what is left standing when one level or one game follows another: a symbol, the countdown
 * in Label1, the points and the walls. Shape1's Tag holds the current level and NextLevel enters
 * the one after it, so writing the Tag chooses which setup runs next.
 */
#include <ostream>
#include <string>

#include "LevelFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

class LevelCarryOver : public LevelFixture {
protected:
    // Goes forward only: a game already at or past the wanted level is left as it is.
    void toLevel(int32_t level) {
        while (game().Shape1->Tag < level) game().NextLevel();
    }
};

}  // namespace

TEST_F(LevelCarryOver, TheKeySymbolStaysFromLevelFourToTheEnd) {
    startLevel(4);
    placePlayer(424, 317);
    game().CheckContacts();
    for (int32_t level = 5; level <= 10; ++level) {
        game().NextLevel();
        EXPECT_TRUE(game().SchBlauSym->Visible()) << "level " << level;
    }
}

TEST_F(LevelCarryOver, LevelFiveAlwaysStartsTheCountdownAtFifty) {
    startLevel(5);
    game().Label1->Tag = 17;
    game().Label1->setCaption("17");
    newGame();
    toLevel(5);
    EXPECT_EQ(game().Label1->Tag, 50);
    EXPECT_EQ(game().Label1->Caption(), "50");
    game().Shape1->Tag = 4;  // level 5 once more, straight after
    game().Label1->Tag = -3;
    game().NextLevel();
    EXPECT_EQ(game().Label1->Tag, 50);
}

TEST_F(LevelCarryOver, LevelEightShowsAllPointsEvenWithP100AlreadyShown) {
    startLevel(7);
    for (int32_t n = 1; n <= 106; ++n) shape("p" + std::to_string(n)).Hide();
    // With p100 alone shown, the setup cannot take its visibility to mean that the other 105
    // points are shown too.
    shape("p100").Show();
    game().NextLevel();
    for (int32_t n = 1; n <= 106; ++n) EXPECT_TRUE(shape("p" + std::to_string(n)).Visible()) << n;
}

struct Reached {
    int32_t level;
    // Visibility expected in level 1 of the second game: after reaching level 5 both walls stay,
    // after level 9 only g15.
    bool g15, g19;
};
void PrintTo(const Reached& c, std::ostream* os) { *os << "first game reached level " << c.level; }

class SecondGame : public LevelCarryOver, public ::testing::WithParamInterface<Reached> {};

TEST_P(SecondGame, StartsWithTheWallsTheFirstLeftShown) {
    const Reached& c = GetParam();
    startLevel(c.level);
    newGame();
    ASSERT_EQ(game().Shape1->Tag, 1);
    EXPECT_EQ(shape("g15").Visible(), c.g15);
    EXPECT_EQ(shape("g19").Visible(), c.g19);
}

INSTANTIATE_TEST_SUITE_P(Levels, SecondGame,
                         ::testing::Values(Reached{4, false, false}, Reached{5, true, true},
                                           Reached{9, true, false}),
                         [](const auto& info) { return "reached" + std::to_string(info.param.level); });
