/*
 * Drives the contact check of a running game form and compares what it leaves behind: lives,
 * captions, figure positions, timers, sounds and message boxes. A test starts a level, writes
 * coordinates straight into the form so that the player meets a chosen object, calls
 * `CheckContacts` or lets a timer tick do it, and reads the fields back. What holds only while a
 * message is open is captured by a callback registered beforehand, because the box opens and
 * closes inside the tested call. Case tables feed the parameterized suites. Order matters
 * throughout: starting a level, parking the opponents or a first tick rewrites positions, so a
 * case's own placement comes after them.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "LevelFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// Compared literally with the texts the host collects, so a changed wording in the game has to be
// changed here too.
const std::string kLostLife = "Du hast ein Leben verloren!";
const std::string kHighscoreQuestion = "Wollen Sie wirklich in die Highscoreliste eingetragen werden?";
using Texts = std::vector<std::string>;

class Contacts : public LevelFixture {};

// A fresh program run for each case of a table.
template <class Case>
class ContactCases : public Contacts, public ::testing::WithParamInterface<Case> {};

// GoogleTest accepts only letters, digits and underscores in a parameter name, and the names
// within a suite must differ. "last life, one opponent" becomes "last_life__one_opponent". The
// text is taken by value, so it can be edited in place.
std::string testName(std::string text) {
    // The cast in the loop keeps characters with a negative `char` value out of `isalnum`, for
    // which they would be undefined behaviour.
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return text;
}

// Where the player stands when it should touch nothing but what a case puts there.
constexpr int32_t kPx = 453, kPy = 168;  // the extra-life pickup's place

// One contact check with any mix of pickup and opponents on the player's spot. The pickup counts
// first, then each opponent takes one life without a floor at zero: 1 life + 1 - 2 opponents gives
// 0, and 1 - 2 gives -1. The caption while the first box is open already contains the pickup and
// enemy 1, but not the other opponents: with both enemies and 5 lives it reads 4, and 3 once the
// check is done.
struct LifeCase {
    const char* name;
    int32_t livesBefore;
    bool extraLife, enemy1, croc, sweeper, enemy2;
    int32_t livesAfter;
    Texts boxes, sounds;
    std::string captionDuringFirstBox;  // empty when no box opens
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const LifeCase kLifeCases[] = {
    {"enemy 1", 5, false, true, false, false, false, 4, {kLostLife}, {"Autsch"}, "Leben:4"},
    {"crocodile", 5, false, false, true, false, false, 4, {kLostLife}, {"Autsch"}, "Leben:5"},
    {"sweeper", 5, false, false, false, true, false, 4, {kLostLife}, {"Autsch"}, "Leben:5"},
    {"enemy 2", 5, false, false, false, false, true, 4, {kLostLife}, {"Autsch"}, "Leben:5"},
    {"both enemies", 5, false, true, false, false, true, 3, {kLostLife}, {"Autsch"}, "Leben:4"},
    {"all four", 5, false, true, true, true, true, 1, {kLostLife}, {"Autsch"}, "Leben:4"},
    {"last life, one opponent", 1, false, false, false, false, true, 0,
     {"Game Over", kHighscoreQuestion}, {}, "Leben:1"},
    {"last life, both enemies", 1, false, true, false, false, true, -1,
     {"Game Over", kHighscoreQuestion}, {}, "Leben:0"},
    {"extra life alone", 5, true, false, false, false, false, 6, {}, {"Leben"}, ""},
    {"extra life and an enemy", 5, true, true, false, false, false, 5, {kLostLife},
     {"Leben", "Autsch"}, "Leben:5"},
    {"extra life saves the last life", 1, true, false, false, false, true, 1, {kLostLife},
     {"Leben", "Autsch"}, "Leben:2"},
    {"extra life and two opponents on the last life", 1, true, true, true, false, false, 0,
     {"Game Over", kHighscoreQuestion}, {"Leben"}, "Leben:1"},
};
// clang-format on

}  // namespace

using ContactLives = ContactCases<LifeCase>;

// Several opponents cost several lives but produce one message and one sound. A lost game plays no
// "Autsch" and shows two boxes, the second being the highscore question.
TEST_P(ContactLives, EachOpponentCostsALifeAndOneMessageCoversThemAll) {
    const LifeCase& c = GetParam();
    startLevel(3);
    // The pickup lies exactly where the player is put, so it would add a life to every case that
    // does not ask for it.
    if (!c.extraLife) game().L->Hide();
    game().Leben->Tag = c.livesBefore;
    // The count lives in `Tag` and the caption is separate text. Both need the starting value,
    // since some cases expect the old caption while the box is open.
    game().Leben->setCaption("Leben:" + std::to_string(c.livesBefore));
    parkOpponents();
    placePlayer(kPx, kPy);
    if (c.enemy1) game().Enemy1X = kPx, game().Enemy1Y = kPy;
    if (c.croc) game().CrocX = kPx, game().CrocY = kPy;
    if (c.sweeper) game().SweeperX = kPx, game().SweeperY = kPy;
    if (c.enemy2) game().Enemy2X = kPx, game().Enemy2Y = kPy;
    std::string during;
    // Runs inside `CheckContacts` below. If no box opens, `during` stays empty, which is what the
    // case with the extra life alone expects.
    lookWhileBoxOpen([&] { during = game().Leben->Caption(); });

    game().CheckContacts();

    EXPECT_EQ(game().Leben->Tag, c.livesAfter);
    EXPECT_EQ(game().Leben->Caption(), "Leben:" + std::to_string(c.livesAfter));
    EXPECT_EQ(host.boxes, c.boxes);
    EXPECT_EQ(host.sounds, c.sounds);
    EXPECT_EQ(during, c.captionDuringFirstBox);
    // Below 1 rather than equal to 0, because two opponents on the last life leave -1.
    const bool gameOver = c.livesAfter < 1;
    EXPECT_EQ(game().Leben->Visible(), !gameOver);
    EXPECT_EQ(game().Label3->Visible(), gameOver);
    // Taking the pickup hides it and also moves it far above the window, so showing it again in a
    // later level does not make it reachable.
    if (c.extraLife) {
        EXPECT_FALSE(game().L->Visible());
        EXPECT_EQ(game().L->Top(), -600);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactLives, ::testing::ValuesIn(kLifeCases),
                         [](const auto& info) { return testName(info.param.name); });

// Where each figure must stand after a lost life. There is no crocodile x here because that
// coordinate stays the same in every level.
struct RespawnCase {
    int32_t level;
    int32_t playerX, playerY, enemy1X, enemy1Y, crocY, enemy2X, enemy2Y;
};
void PrintTo(const RespawnCase& c, std::ostream* os) { *os << "level " << c.level; }

// Croc y -1000 and enemy 2 at (-1000, -1000) mean: left where they were.
const RespawnCase kRespawns[] = {
    {1, 123, 45, 67, 89, -1000, -1000, -1000},  // from PlayerStart and Enemy1Start
    {2, 500, 300, 100, 100, 40, -1000, -1000},
    {3, 500, 300, 100, 100, 40, 33, 333},
    {4, 500, 300, 100, 100, 40, 33, 333},
    {5, 40, 200, 208, 280, 40, 240, 320},  // not the level's start x 56
    {6, 500, 300, 100, 100, 40, 33, 333},
    {7, 500, 300, 100, 100, 40, 33, 333},
    {8, 500, 300, 100, 100, 40, 33, 333},
    {9, 500, 300, 100, 100, 40, 33, 333},
    {10, 500, 300, 100, 100, 40, 33, 333},
};

using ContactRespawn = ContactCases<RespawnCase>;

// The start fields get odd values that no fixed respawn place shares. Level 1 must return exactly
// these, while the other levels must ignore them and use their own fixed places.
TEST_P(ContactRespawn, PutsTheFiguresBackByLevel) {
    const RespawnCase& c = GetParam();
    startLevel(c.level);
    parkOpponents();
    game().PlayerStartX = 123;
    game().PlayerStartY = 45;
    game().Enemy1StartX = 67;
    game().Enemy1StartY = 89;
    placePlayer(250, 210);
    game().Enemy1X = 250;
    game().Enemy1Y = 210;
    game().PlayerDX = 3;
    game().Enemy1DX = -3;
    // Moved away from its usual place so that its return to 136, 232 at the end proves something.
    game().p45->setBounds(200, 200, game().p45->Width(), game().p45->Height());

    game().CheckContacts();

    // A level starts with 5 lives, and enemy 1 alone costs one.
    EXPECT_EQ(game().Leben->Tag, 4);
    EXPECT_EQ(host.boxes, Texts{kLostLife});
    EXPECT_EQ(game().PlayerX, c.playerX);
    EXPECT_EQ(game().PlayerY, c.playerY);
    EXPECT_EQ(game().Enemy1X, c.enemy1X);
    EXPECT_EQ(game().Enemy1Y, c.enemy1Y);
    EXPECT_EQ(game().CrocX, -1000);  // the crocodile's x is never touched
    EXPECT_EQ(game().CrocY, c.crocY);
    EXPECT_EQ(game().Enemy2X, c.enemy2X);
    EXPECT_EQ(game().Enemy2Y, c.enemy2Y);
    EXPECT_EQ(game().PlayerDX, 3);  // steps are kept
    EXPECT_EQ(game().Enemy1DX, -3);
    EXPECT_TRUE(game().Timer1->Enabled());
    EXPECT_TRUE(game().Timer2->Enabled());
    // Level 1 leaves `Timer4` off, matching the table, where the crocodile is not put back in that
    // level either.
    EXPECT_EQ(game().Timer4->Enabled(), c.level > 1);
    EXPECT_FALSE(game().Timer5->Enabled());  // not restarted; it was never stopped
    EXPECT_EQ(game().p45->Left(), 136);
    EXPECT_EQ(game().p45->Top(), 232);
}

INSTANTIATE_TEST_SUITE_P(Levels, ContactRespawn, ::testing::ValuesIn(kRespawns),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

// The anchor moves only when both conditions hold: level 1 and a bonus still pending. The other
// two cases each break one of them.
struct AnchorCase {
    int32_t level;
    uint8_t bonusPending;
    bool moved;
};
// `int{}` is needed because a stream prints a `uint8_t` as a character, not as a number.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << "level " << c.level << ", bonus pending " << int{c.bonusPending};
}
using ContactAnchor = ContactCases<AnchorCase>;

TEST_P(ContactAnchor, ALifeLostBeforeTheBonusMovesTheAnchorOnlyInLevelOne) {
    const AnchorCase& c = GetParam();
    startLevel(c.level);
    game().AnchorBonusPending = c.bonusPending;
    // Any place that differs from the target -136, -312 will do, so that moved and unmoved can be
    // told apart.
    game().AnchorX = 200;
    game().AnchorY = 180;
    game().Enemy1X = game().PlayerX;
    game().Enemy1Y = game().PlayerY;

    game().CheckContacts();

    EXPECT_EQ(host.boxes, Texts{kLostLife});
    EXPECT_EQ(game().AnchorX, c.moved ? -136 : 200);
    EXPECT_EQ(game().AnchorY, c.moved ? -312 : 180);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactAnchor,
                         ::testing::Values(AnchorCase{1, 1, true}, AnchorCase{1, 0, false},
                                           AnchorCase{2, 1, false}),
                         [](const auto& info) {
                             // Level 1 occurs twice, so the level alone would give duplicate test
                             // names. `std::to_string` promotes the `uint8_t` to `int`, giving
                             // "level1pending1" and "level1pending0".
                             return "level" + std::to_string(info.param.level) + "pending" +
                                 std::to_string(info.param.bonusPending);
                         });

// Goes through the intro and a real new game instead of `startLevel`, because the timers have to
// be running for the message to stop some of them.
TEST_F(Contacts, OnlyPlayerEnemyOneAndCrocodileWaitForTheLostLifeMessage) {
    skipIntro();
    newGame();
    game().NextLevel();
    game().NextLevel();  // level 3, everything running
    advance(300);
    game().Enemy2X = game().PlayerX;
    game().Enemy2Y = game().PlayerY;
    bool stopped = false, othersRun = false;
    // The 500 keeps the box open while the clock runs on, long enough for enemy 2 to leave its
    // respawn place.
    lookWhileBoxOpen(
        [&] {
            stopped = !game().Timer1->Enabled() && !game().Timer2->Enabled() && !game().Timer4->Enabled();
            othersRun = game().Timer3->Enabled() && game().Timer5->Enabled() && game().Timer6->Enabled() &&
                game().FormT->Enabled();
        },
        500);

    game().CheckContacts();

    // Without this, the flags and positions below could be judged although no box had opened.
    ASSERT_TRUE(looked());
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(othersRun);
    // Enemy 2 walked on from its respawn place while the box was open; the others did not.
    EXPECT_NE(std::pair(game().Enemy2X, game().Enemy2Y), std::pair(33, 333));
    // These are the level 3 respawn places: enemy 1 and the crocodile were put back before the
    // message and stood still during it.
    EXPECT_EQ(std::pair(game().Enemy1X, game().Enemy1Y), std::pair(100, 100));
    EXPECT_EQ(game().CrocY, 40);
}

TEST_F(Contacts, ALostLifeBlanksTheWindowAndWipesTheSprites) {
    startLevel(3);
    parkOpponents();
    // Redrawn before copying, so that `scene` holds the level without any figures.
    game().Refresh();
    // A copy, not a reference: later drawing changes the form's surface, and the comparison needs
    // the earlier pixels.
    const Surface scene = *game().surface();
    game().Timer1Timer();  // the first ticks draw the player at 500, 300 and enemy 1 at 100, 100
    game().Timer2Timer();
    const Surface withSprites = *game().surface();
    // Compares one square of 15 by 15 pixels, the size of a figure, with its top left corner at x,
    // y.
    auto sameBox = [](const Surface& a, const Surface& b, int32_t x, int32_t y) {
        for (int32_t dy = 0; dy < 15; ++dy)
            for (int32_t dx = 0; dx < 15; ++dx)
                if (a.pixel(x + dx, y + dy) != b.pixel(x + dx, y + dy)) return false;
        return true;
    };
    // Proves that both figures were really drawn. Otherwise the comparisons at the end would pass
    // even if nothing had been wiped.
    ASSERT_FALSE(sameBox(withSprites, scene, 500, 300));
    ASSERT_FALSE(sameBox(withSprites, scene, 100, 100));
    game().Enemy1X = game().PlayerX;
    game().Enemy1Y = game().PlayerY;

    game().CheckContacts();

    // Both figures respawn at these same two places, but their pictures are absent until a tick
    // draws them again.
    EXPECT_TRUE(sameBox(*game().surface(), scene, 500, 300));
    EXPECT_TRUE(sameBox(*game().surface(), scene, 100, 100));
}

// The player's box shrunk by 2 on every side (x + 2 .. x + 13) meets the opponent's box
// with both ends included.
TEST_F(Contacts, OpponentsCountFromTheShrunkenPlayerBoxWithEdgesIncluded) {
    // Pointers to members let one loop place any opponent, whichever pair of form fields holds its
    // position.
    struct Opponent {
        const char* name;
        int32_t TForm1::*x;
        int32_t TForm1::*y;
    };
    const Opponent enemy1{"enemy 1", &TForm1::Enemy1X, &TForm1::Enemy1Y},
        enemy2{"enemy 2", &TForm1::Enemy2X, &TForm1::Enemy2Y},
        croc{"crocodile", &TForm1::CrocX, &TForm1::CrocY},
        sweeper{"sweeper", &TForm1::SweeperX, &TForm1::SweeperY};
    struct Case {
        Opponent who;
        int32_t dx, dy;  // the opponent's place relative to the player
        bool touches;
    };
    // Each pair holds the last offset that touches and the first that misses. On the near side an
    // opponent's far edge must reach the player's 2: -13 + 15 = 2 for the enemies, -22 + 24 and
    // -81 + 83 for the crocodile, -8 + 10 and -48 + 50 for the sweeper. On the far side its own
    // corner may lie at 13 at most.
    const Case cases[] = {
        {enemy1, 13, 0, true},  {enemy1, 14, 0, false},  {enemy1, -13, 0, true},  {enemy1, -14, 0, false},
        {enemy1, 0, 13, true},  {enemy1, 0, 14, false},  {enemy2, 0, -13, true},  {enemy2, 0, -14, false},
        {croc, -22, 0, true},   {croc, -23, 0, false},   {croc, 0, -81, true},    {croc, 0, -82, false},
        {sweeper, -8, 0, true}, {sweeper, -9, 0, false}, {sweeper, 0, -48, true}, {sweeper, 0, -49, false},
    };
    // One level start serves all cases, so each round has to restore everything a previous hit
    // changed.
    startLevel(3);
    game().L->Hide();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who.name) + " at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        parkOpponents();
        // Refilled every round: eight of the cases cost a life, and five lives would run out on
        // the way.
        game().Leben->Tag = 5;
        placePlayer(kPx, kPy);
        // The member access binds tighter than `.*`, so this reads the pointer `c.who.x` first and
        // then applies it to the form.
        game().*c.who.x = kPx + c.dx;
        game().*c.who.y = kPy + c.dy;
        game().CheckContacts();
        EXPECT_EQ(game().Leben->Tag, c.touches ? 4 : 5);
    }
}

TEST_F(Contacts, TheKeyIsTakenAndTheSymbolShown) {
    startLevel(4);
    placePlayer(424, 317);
    game().CheckContacts();
    // 100 in `Tag` marks the key as taken. The gate and the exit tests set the same value directly
    // instead of walking over the key.
    EXPECT_EQ(game().SchBlau->Tag, 100);
    EXPECT_FALSE(game().SchBlau->Visible());
    EXPECT_TRUE(game().SchBlauSym->Visible());
}

struct GateCase {
    int32_t x, key;
    bool blocked, gateVisible;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << "x " << c.x << ", key " << c.key; }
using ContactGate = ContactCases<GateCase>;

// A blocked player goes back to the previous position and loses both steps. With the key, position
// and steps stay untouched and the gate disappears.
TEST_P(ContactGate, BlocksWithoutTheKeyAndOpensWithIt) {
    const GateCase& c = GetParam();
    startLevel(4);
    game().SchBlau->Tag = c.key;
    // Differs from every x in the table, so being pushed back cannot be mistaken for standing
    // still.
    game().PlayerOldX = 270;
    game().PlayerOldY = 150;
    // With x 281 the right edge is 281 + 15 = 296, the gate's first column; with 280 it ends at
    // 295 and the gate is not met.
    placePlayer(c.x, 150);
    game().PlayerDX = 3;
    game().PlayerDY = -3;

    game().CheckContacts();

    EXPECT_EQ(game().PlayerX, c.blocked ? 270 : c.x);
    EXPECT_EQ(game().PlayerDX, c.blocked ? 0 : 3);
    EXPECT_EQ(game().PlayerDY, c.blocked ? 0 : -3);
    EXPECT_EQ(game().TorBlau->Visible(), c.gateVisible);
}

// The gate spans x 296 .. 319; the player's right edge is x + 15.
INSTANTIATE_TEST_SUITE_P(Cases, ContactGate,
                         ::testing::Values(GateCase{281, 0, true, true},
                                           GateCase{280, 0, false, true},  // a pixel short
                                           GateCase{281, 100, false, false}),
                         [](const auto& info) {
                             return "x" + std::to_string(info.param.x) + "key" +
                                 std::to_string(info.param.key);
                         });

// The points must equal 100: both 99 and 101 fail, as do 100 points without the key.
struct ExitCase {
    int32_t eaten, key;
    bool wins;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << "eaten " << c.eaten << ", key " << c.key; }
using ContactExit = ContactCases<ExitCase>;

TEST_P(ContactExit, NeedsTheKeyAndExactlyAHundredPointsEaten) {
    const ExitCase& c = GetParam();
    startLevel(4);
    game().SchBlau->Tag = c.key;
    game().Tag = c.eaten;
    parkOpponents();
    placePlayer(330, 150);  // on the exit, clear of the gate
    // Enemy 1 stands on the player too: after a win the rest of the check sees the next level.
    game().Enemy1X = 330;
    game().Enemy1Y = 150;
    // Switched on so that the callback can see a win switching them off.
    game().Timer1->setEnabled(true);
    game().Timer2->setEnabled(true);
    bool stopped = false;
    // The callback also runs for the lost-life message in the failing cases, but `stopped` is only
    // judged after a win.
    lookWhileBoxOpen([&] { stopped = !game().Timer1->Enabled() && !game().Timer2->Enabled(); });

    game().CheckContacts();

    if (c.wins) {
        EXPECT_TRUE(stopped);
        EXPECT_EQ(host.sounds, Texts{"Bim"});
        EXPECT_EQ(host.boxes, Texts{"Gewonnen"});
        // `Shape1->Tag` holds the level number, so a win has moved on from 4 to 5.
        EXPECT_EQ(game().Shape1->Tag, 5);
        EXPECT_EQ(game().Tag, 0);
        // The win has already moved the figures to their level 5 places when the opponents are
        // checked, so enemy 1 no longer touches the player and no life is lost.
        EXPECT_EQ(game().Leben->Tag, 5);
        EXPECT_EQ(game().PlayerX, 56);
    } else {
        EXPECT_EQ(game().Shape1->Tag, 4);
        EXPECT_EQ(game().Tag, c.eaten);
        EXPECT_EQ(host.sounds, Texts{"Autsch"});  // enemy 1 caught the player instead
        EXPECT_EQ(host.boxes, Texts{kLostLife});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactExit,
                         ::testing::Values(ExitCase{99, 100, false}, ExitCase{100, 100, true},
                                           ExitCase{101, 100, false}, ExitCase{100, 0, false}),
                         [](const auto& info) {
                             return "eaten" + std::to_string(info.param.eaten) + "key" +
                                 std::to_string(info.param.key);
                         });

// The taken mark on the key outlives a new game although its symbol is hidden again. Gate and exit
// must then work without fetching the key a second time.
TEST_F(Contacts, TheKeyStaysTakenIntoTheNextGame) {
    startLevel(4);
    placePlayer(424, 317);
    game().CheckContacts();  // takes the key
    ASSERT_EQ(game().SchBlau->Tag, 100);

    newGame();
    EXPECT_FALSE(game().SchBlauSym->Visible());
    game().NextLevel();
    game().NextLevel();
    game().NextLevel();
    stopAllTimers();
    ASSERT_EQ(game().Shape1->Tag, 4);
    EXPECT_TRUE(game().SchBlau->Visible());  // shown again, but no longer needed
    // Drops whatever messages came before, so the last comparison sees the win alone.
    host.boxes.clear();
    parkOpponents();
    game().PlayerOldX = 270;
    placePlayer(281, 150);
    game().CheckContacts();
    EXPECT_EQ(game().PlayerX, 281);
    EXPECT_FALSE(game().TorBlau->Visible());

    // The exit still asks for the points, which the new game has not collected.
    game().Tag = 100;
    placePlayer(330, 150);
    game().CheckContacts();
    EXPECT_EQ(host.boxes, Texts{"Gewonnen"});
    EXPECT_EQ(game().Shape1->Tag, 5);
}

// Placed at x 89 the right edge is 89 + 15 = 104, the bomb's first column, so contact begins
// there. The first check on the bomb stops the player; later checks leave the step alone, which is
// what lets a slowed player walk off again.
TEST_F(Contacts, TheLBombStopsAndSlowsThePlayerOnlyWhileOnIt) {
    startLevel(1);
    parkOpponents();
    // The bomb spans x 104 .. 117, y 112 .. 132.
    placePlayer(89, 112);
    game().PlayerDX = 3;
    game().PlayerFrame = 4;
    game().CheckContacts();
    EXPECT_EQ(game().PlayerDX, 0);
    EXPECT_EQ(game().PlayerFrame, 6);
    EXPECT_EQ(game().Slowed, 1);
    EXPECT_EQ(game().OnBomb, 1);

    // 39 is the virtual key code of the right arrow. The same key gives step 1 with frame 8 while
    // slowed, and step 3 with frame 4 otherwise.
    game().FormKeyUp(39, 0);  // right, slowed
    EXPECT_EQ(game().PlayerDX, 1);
    EXPECT_EQ(game().PlayerFrame, 8);
    game().CheckContacts();  // a later tick on the bomb keeps the slow step and its frame
    EXPECT_EQ(game().PlayerDX, 1);
    EXPECT_EQ(game().PlayerFrame, 8);

    placePlayer(88, 112);  // one pixel off the bomb
    game().CheckContacts();
    // Leaving the bomb changes the frame once. The last check of this test shows that further
    // checks off the bomb leave it alone.
    EXPECT_EQ(game().PlayerFrame, 3);
    EXPECT_EQ(game().Slowed, 0);
    EXPECT_EQ(game().OnBomb, 0);
    EXPECT_EQ(game().PlayerDX, 1);  // the slow step lasts until the next key
    game().FormKeyUp(39, 0);
    EXPECT_EQ(game().PlayerDX, 3);
    EXPECT_EQ(game().PlayerFrame, 4);
    game().CheckContacts();
    EXPECT_EQ(game().PlayerFrame, 4);
}

TEST_F(Contacts, TheSlowedPlayerMovesOnePixelPerTick) {
    startLevel(1);
    parkOpponents();
    // Must come before the player is placed, since the first tick would overwrite that position.
    game().Timer1Timer();  // the first tick places the player
    placePlayer(89, 116);
    // This tick meets the bomb and stops the player at x 89. The key then sets the slow step, so
    // the following ticks give 90 and 91.
    game().Timer1Timer();
    ASSERT_EQ(game().Slowed, 1);
    game().FormKeyUp(39, 0);
    game().Timer1Timer();
    EXPECT_EQ(game().PlayerX, 90);
    game().Timer1Timer();
    EXPECT_EQ(game().PlayerX, 91);
}

// Taking the pickup changes its top to -600, and neither the next level nor a new game brings it
// back, although both show it again.
TEST_F(Contacts, TheExtraLifeCanBeTakenOncePerProgramRun) {
    startLevel(1);
    parkOpponents();
    placePlayer(kPx, kPy);
    game().CheckContacts();
    ASSERT_EQ(game().Leben->Tag, 6);
    EXPECT_EQ(host.sounds, Texts{"Leben"});
    EXPECT_EQ(game().Leben->Caption(), "Leben:6");

    game().NextLevel();  // level 2 shows it again, but far above the window
    EXPECT_TRUE(game().L->Visible());
    game().CheckContacts();
    EXPECT_EQ(game().Leben->Tag, 6);

    newGame();
    stopAllTimers();
    parkOpponents();
    EXPECT_EQ(game().L->Left(), 453);
    EXPECT_EQ(game().L->Top(), -600);
    EXPECT_TRUE(game().L->Visible());
    // The pickup's old place. A new game starts with 5 lives, so staying at 5 and hearing no
    // second "Leben" shows that nothing was collected.
    placePlayer(kPx, kPy);
    game().CheckContacts();
    EXPECT_EQ(game().Leben->Tag, 5);
    EXPECT_EQ(host.sounds, Texts{"Leben"});
}

TEST_F(Contacts, EndGameStopsTheGameThenShowsItsMessageThenTheTitleThenAsks) {
    startLevel(10);
    // Every timer is switched on first, so those found off during the message were stopped by
    // `EndGame`.
    for (int32_t n = 1; n <= 11; ++n) timer(n).setEnabled(true);
    game().FormT->setEnabled(true);
    game().Notiz1->Byte2 = 7;
    game().p45->setBounds(200, 200, game().p45->Width(), game().p45->Height());
    placePlayer(10, 10);
    game().Enemy1X = 20;
    game().Enemy1Y = 20;
    // A snapshot of the form at the moment the message is open. `EndGame` goes on to change the
    // screen, so reading these fields afterwards would not show the order.
    struct During {
        int32_t playerX, playerY, enemy1X, enemy1Y, p45Left, p45Top;
        uint8_t byte2;
        std::vector<bool> timers;  // Timer1 .. Timer11, then Form
        bool titleShown, scoreShown;
    } d{};
    lookWhileBoxOpen([&] {
        // The list of timers starts empty here and is filled in number order below, with the
        // form's timer last.
        d = {game().PlayerX,        game().PlayerY,          game().Enemy1X,       game().Enemy1Y,
             game().p45->Left(),    game().p45->Top(),       game().Notiz1->Byte2, {},
             game().ver->Visible(), game().Punkte->Visible()};
        for (int32_t n = 1; n <= 11; ++n) d.timers.push_back(timer(n).Enabled());
        d.timers.push_back(game().FormT->Enabled());
    });

    game().EndGame("Spiel geschafft!");

    ASSERT_TRUE(looked());
    // Player and enemy 1 are already back at their places when the message appears, not only after
    // it is closed.
    EXPECT_EQ(d.playerX, 500);
    EXPECT_EQ(d.playerY, 300);
    EXPECT_EQ(d.enemy1X, 100);
    EXPECT_EQ(d.enemy1Y, 100);
    EXPECT_EQ(
        d.timers,
        (std::vector<bool>{false, false, false, false, false, false, false, false, false, true, true, true}));
    EXPECT_EQ(d.byte2, 0);
    EXPECT_EQ(d.p45Left, 136);
    EXPECT_EQ(d.p45Top, 232);
    EXPECT_FALSE(d.titleShown);  // the title screen comes after the message
    EXPECT_TRUE(d.scoreShown);
    for (const char* n : {"Label3", "Shape5", "Label9", "Wuselix", "ver"})
        EXPECT_TRUE(game().get<Control>(n).Visible()) << n;
    EXPECT_FALSE(game().Punkte->Visible());
    EXPECT_FALSE(game().Leben->Visible());
    // The order counts: the given message first, then the question, which is asked once the title
    // is up.
    EXPECT_EQ(host.boxes, (Texts{"Spiel geschafft!", kHighscoreQuestion}));
}

// `Timer10`, `Timer11` and the form's timer keep running after a lost game, so the sweeper goes on
// moving while the player stands still.
TEST_F(Contacts, AGameLostInLevelTenLeavesTheSweeperMovingOverTheTitle) {
    skipIntro();
    newGame();
    // Nine steps lead from level 1 to level 10.
    for (int i = 1; i < 10; ++i) game().NextLevel();
    game().Leben->Tag = 1;
    game().Enemy1X = game().PlayerX;
    game().Enemy1Y = game().PlayerY;
    game().CheckContacts();
    ASSERT_EQ(host.boxes.front(), "Game Over");
    // Read after the boxes have closed, so any difference comes from the second that passes next.
    const int32_t sweeperY = game().SweeperY;
    advance(1000);
    EXPECT_NE(game().SweeperY, sweeperY);
    EXPECT_TRUE(game().Timer10->Enabled());
    EXPECT_TRUE(game().Timer11->Enabled());
    EXPECT_TRUE(game().FormT->Enabled());
    EXPECT_FALSE(game().Timer1->Enabled());
    EXPECT_EQ(game().PlayerX, 500);
}
