/*
 * Drives the animated pickup letter tick by tick and compares the window's pixels with the
 * pictures it is copied from. The state lives in Notiz1: String1 names the current picture and
 * Byte1 holds the number of the row last laid, counted from 1. A tick raises Byte1 and copies that
 * row; after row 15 it moves on to the next picture and starts again at 1. Most painting tests
 * first cover the area with a marker colour, so a pixel that was never written can be told from a
 * copied one.
 */
#include <string>

#include "LevelFixture.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

constexpr Pixel kMarker = 0x123456;      // a colour no picture of the letter has
constexpr int32_t kLx = 453, kLy = 168;  // the pickup's place

class ExtraLife : public LevelFixture {
protected:
    // A started game, held still, with the pickup's area painted in the marker colour.
    void startMarked() {
        startLevel(1);
        // The repaint has to come before the fill, because a later one would draw the scene over
        // the marker.
        game().Refresh();
        window().fill(Rect::ofSize(kLx, kLy, 15, 15), kMarker);
    }
    Surface& window() { return *game().surface(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) game().Timer9Timer();
    }
    const Surface& letter(std::string_view name) { return game().get<Picture>(name).Bitmap; }
    // Row y of the pickup on the window shows columns 1 to 14 of the picture's row y, and
    // column 0 still has the marker.
    void expectRow(int32_t y, std::string_view picture) {
        EXPECT_EQ(window().pixel(kLx, kLy + y), kMarker) << "column 0, row " << y;
        for (int32_t x = 1; x <= 14; ++x)
            EXPECT_EQ(window().pixel(kLx + x, kLy + y), letter(picture).pixel(x, y))
                << picture << " column " << x << ", row " << y;
    }
    void expectUntouchedRow(int32_t y) {
        for (int32_t x = 0; x < 15; ++x) EXPECT_EQ(window().pixel(kLx + x, kLy + y), kMarker);
    }
};

}  // namespace

TEST_F(ExtraLife, FirstTickCopiesTheTopRowOfTheFirstLetterWithoutColumnZero) {
    startMarked();
    ticks(1);
    EXPECT_EQ(game().Notiz1->Byte1, 1);
    EXPECT_EQ(game().Notiz1->String1, "LX");
    expectRow(0, "LX");
    for (int32_t y = 1; y < 15; ++y) expectUntouchedRow(y);
}

TEST_F(ExtraLife, FifteenTicksLayTheWholeLetterAndTheSixteenthStartsTheNext) {
    startMarked();
    ticks(15);
    // Byte1 is one ahead of the row's y: at 15 the row y = 14 has just been laid. The sixteenth
    // tick both changes the picture and paints its row 0, so no tick is spent on the change alone.
    EXPECT_EQ(game().Notiz1->Byte1, 15);
    for (int32_t y = 0; y < 15; ++y) expectRow(y, "LX");
    ticks(1);
    EXPECT_EQ(game().Notiz1->Byte1, 1);
    EXPECT_EQ(game().Notiz1->String1, "LX2");
    expectRow(0, "LX2");
    expectRow(1, "LX");  // the new colouring is laid over the old one row by row
    ticks(1);
    expectRow(1, "LX2");
    // The two pictures must differ in row 1, or the row checks before and after the last tick
    // could both pass with nothing repainted.
    ASSERT_NE(letter("LX").pixel(5, 1), letter("LX2").pixel(5, 1));
}

TEST_F(ExtraLife, TheFourColouringsTakeTurnsAndTheRowNeverPassesFifteen) {
    startLevel(1);
    const char* order[] = {"LX", "LX2", "LX3", "LX4"};
    // 127 ticks: two full rounds of 60 and seven rows of a third. Tick 16, for example, gives row
    // 15 % 15 + 1 = 1 and picture 15 / 15 % 4 = 1, which is LX2.
    for (int tick = 1; tick <= 4 * 15 * 2 + 7; ++tick) {
        ticks(1);
        ASSERT_EQ(game().Notiz1->Byte1, (tick - 1) % 15 + 1) << "tick " << tick;
        ASSERT_EQ(game().Notiz1->String1, order[(tick - 1) / 15 % 4]) << "tick " << tick;
    }
}

TEST_F(ExtraLife, TicksEveryFiftyFiveMillisecondsOnceAGameRuns) {
    skipIntro();
    advance(1000);
    EXPECT_EQ(game().Notiz1->Byte1, 0);  // not before the first game
    newGame();
    advance(55 * 3);
    EXPECT_EQ(game().Notiz1->Byte1, 3);
}

TEST_F(ExtraLife, ANewGameGoesOnWhereTheAnimationStood) {
    startLevel(1);
    // 37 = 2 * 15 + 7, so two pictures are complete and the third stands at row 7; newGame() must
    // not reset either value.
    ticks(37);
    newGame();
    EXPECT_EQ(game().Notiz1->String1, "LX3");
    EXPECT_EQ(game().Notiz1->Byte1, 7);
    EXPECT_TRUE(game().Timer9->Enabled());
}

TEST_F(ExtraLife, TheRowsLandOnTheWindowEvenWhenThePickupIsHidden) {
    startMarked();
    game().L->Hide();
    game().Refresh();
    // The Refresh() above wiped the marker that startMarked() had laid, so it is painted again.
    window().fill(Rect::ofSize(kLx, kLy, 15, 15), kMarker);
    ticks(15);
    for (int32_t y = 0; y < 15; ++y) expectRow(y, "LX");
}

TEST_F(ExtraLife, OnceTakenThePickupsRowsLandOutsideTheWindow) {
    startLevel(1);
    parkOpponents();
    placePlayer(kLx, kLy);
    game().CheckContacts();
    ASSERT_EQ(game().L->Top(), -600);
    game().Refresh();
    const Surface before = window();
    // 60 ticks take all four pictures through their 15 rows. With Top at -600 the rows fall at
    // -600 to -586, above the window.
    ticks(60);
    EXPECT_TRUE(window() == before);
}

TEST_F(ExtraLife, ARepaintLeavesTheBackgroundWhereTheLetterWas) {
    startLevel(1);
    game().Refresh();
    const Surface scene = window();
    ticks(15);
    // Without a visible change here, the comparison after the repaint would prove nothing.
    ASSERT_FALSE(window() == scene);
    game().Refresh();
    EXPECT_TRUE(window() == scene);
}

TEST_F(ExtraLife, ARowNumberOutsideTheLetterPaintsNothing) {
    startMarked();
    game().Notiz1->Byte1 = 250;  // only a hand-set value gets here
    // The byte wraps from 255 to 0, and neither end matches a row of the picture. The change of
    // picture is not triggered on the way, so the next tick paints row 0 of LX again.
    ticks(6);                    // 251 .. 255, then 0
    EXPECT_EQ(game().Notiz1->Byte1, 0);
    for (int32_t y = 0; y < 15; ++y) expectUntouchedRow(y);
    ticks(1);
    expectRow(0, "LX");
}

TEST_F(ExtraLife, ANameThatFindsNoLetterPaintsNothing) {
    for (const char* name : {"nothing", "g3"}) {  // no component; not a picture
        SCOPED_TRACE(name);
        startMarked();
        game().Notiz1->String1 = name;
        // Starting at 14, the three ticks give 15, 1 and 2. The count thus passes the point where
        // the picture would change, and a name outside the four stays as it is.
        game().Notiz1->Byte1 = 14;
        ticks(3);
        EXPECT_EQ(game().Notiz1->String1, name);
        EXPECT_EQ(game().Notiz1->Byte1, 2);
        for (int32_t y = 0; y < 15; ++y) expectUntouchedRow(y);
    }
}

TEST_F(ExtraLife, TheNoteStartsWithItsDesignValues) {
    const TNotiz& n = *game().Notiz1;
    EXPECT_EQ(n.Color1, clBlack);
    EXPECT_EQ(n.String1, "LX");
    EXPECT_EQ(n.String2, "");
    EXPECT_EQ(n.String3, "");
    EXPECT_EQ(n.Integer1, 0);
    EXPECT_EQ(n.Integer2, 0);
    EXPECT_EQ(n.Cardinal1, 0u);
    EXPECT_EQ(n.Cardinal2, 0u);
    EXPECT_EQ(n.Cardinal3, 0u);
    // From 0 the first tick counts to 1 and lays the top row.
    EXPECT_EQ(n.Byte1, 0);
    EXPECT_EQ(n.Byte2, 3);
}

TEST_F(ExtraLife, TheNoteTakesOnlyValuesItsFieldsCanHold) {
    TNotiz& n = *game().Notiz1;
    struct Case {
        const char* prop;
        Value value;
        bool taken;
    };
    // The values sit on or just past each field's limit: 255 for a byte, 4294967295 for a
    // Cardinal, -2147483648 and 2147483647 for an Integer, and 0xFFFFFF for this colour.
    const Case cases[] = {
        {"Byte1", Value{int64_t{255}}, true},
        {"Byte1", Value{int64_t{256}}, false},
        {"Byte2", Value{int64_t{-1}}, false},
        {"Cardinal1", Value{int64_t{4294967295}}, true},
        {"Cardinal2", Value{int64_t{4294967296}}, false},
        {"Integer1", Value{int64_t{-2147483648}}, true},
        {"Integer2", Value{int64_t{2147483648}}, false},
        {"String2", Value{std::string("x")}, true},
        {"Color1", Value{int64_t{0x1000000}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(n.setProperty(c.prop, c.value), c.taken) << c.prop;
        if (c.taken) {
            EXPECT_EQ(n.getProperty(c.prop), c.value) << c.prop;
        }
    }
}
