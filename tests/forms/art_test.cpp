/*
 * Checks the pictures that art() hands out by name, and the program icons, by looking at their
 * pixels. A picture is a surface plus a mask with one byte per pixel; small helpers turn the mask
 * into counts for a row or column, so that a test can judge a shape without fixing its exact
 * drawing. One table of names and sizes is the measure for both the size test and the name test,
 * so a picture that is added, renamed or resized needs its row changed there. The remaining tests
 * hold rules of colour, transparency and direction. They share nothing but the pictures that art()
 * caches, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "forms/Art.h"

using namespace wuselix;
using namespace wuselix::forms;

namespace {

// One row of the table: the exact name that art() is asked for, and the picture's size in pixels.
struct Expected {
    const char* name;
    int width, height;
};

// Built on the first call and returned by reference after that. A name in artNames() without a row
// here fails the comparison of names; a row without a picture makes art() throw in the size test.
const std::vector<Expected>& expectedPictures() {
    // clang-format off
    static const std::vector<Expected> all = {
        {"player.updown", 15, 15}, {"player.right", 15, 15},      {"player.left", 15, 15},
        {"player.sick.updown", 15, 15}, {"player.sick.left", 15, 15}, {"player.sick.right", 15, 15},
        {"enemy.left", 15, 15},    {"enemy.right", 15, 15},       {"enemy.front", 15, 15},
        {"croc.0", 24, 83},        {"croc.1", 24, 83},
        {"snake.up.0", 10, 50},    {"snake.up.1", 10, 50},        {"snake.up.2", 10, 50},
        {"snake.down.0", 10, 50},  {"snake.down.1", 10, 50},      {"snake.down.2", 10, 50},
        {"snake.side.0", 50, 10},  {"snake.side.1", 50, 10},      {"snake.side.2", 50, 10},
        {"snake.side.3", 50, 10},  {"snake.side.4", 50, 10},      {"snake.side.5", 50, 10},
        {"lbomb", 13, 20},         {"gate", 23, 23},              {"key", 15, 15},
        {"exit", 20, 20},          {"lx1", 15, 15},               {"lx2", 15, 15},
        {"lx3", 15, 15},           {"lx4", 15, 15},               {"title", 165, 165},
        {"walker", 16, 16},        {"walker.odd", 16, 16},
    };
    // clang-format on
    return all;
}

// The mask runs row by row, so (3, 2) in a picture 15 wide is entry 2 * 15 + 3 = 33. The index is
// not checked: x and y must lie inside the picture. Any value but 0 counts as drawn.
bool drawn(const Art& a, int x, int y) { return a.mask[static_cast<size_t>(y * a.pixels.width() + x)] != 0; }

int drawnInColumn(const Art& a, int x) {
    int n = 0;
    for (int y = 0; y < a.pixels.height(); ++y) n += drawn(a, x, y);
    return n;
}

int drawnInRow(const Art& a, int y) {
    int n = 0;
    for (int x = 0; x < a.pixels.width(); ++x) n += drawn(a, x, y);
    return n;
}

// The masks count too: pictures with equal colours but different transparency are not the same.
bool samePicture(const Art& a, const Art& b) { return a.pixels == b.pixels && a.mask == b.mask; }

// A pixel is 0xRRGGBB, and the shift binds tighter than the &, so the three terms are red, green
// and blue. 0xFFFF00 passes; lime 0x00FF00 fails on red, and white fails on blue.
bool isYellow(Pixel p) { return (p >> 16 & 0xFF) > 0xC0 && (p >> 8 & 0xFF) > 0x90 && (p & 0xFF) < 0x80; }

}  // namespace

TEST(Art, EveryPictureHasItsSizeAndAFullMask) {
    for (const Expected& e : expectedPictures()) {
        SCOPED_TRACE(e.name);
        const Art& a = art(e.name);
        EXPECT_EQ(a.pixels.width(), e.width);
        EXPECT_EQ(a.pixels.height(), e.height);
        EXPECT_EQ(a.mask.size(), static_cast<size_t>(e.width * e.height));
        // Stricter than drawn(): only entries of exactly 1 are counted. The bound is an eighth of
        // the box, rounded down: 225 / 8 = 28 for a 15 x 15 picture, so at least 29 pixels must be
        // drawn.
        EXPECT_GT(std::count(a.mask.begin(), a.mask.end(), 1), e.width * e.height / 8) << "nearly empty";
    }
}

TEST(Art, NamesAreExactlyTheKnownPictures) {
    // Sets, so the order in which artNames() lists the pictures is free.
    std::set<std::string> expected, listed;
    for (const Expected& e : expectedPictures()) expected.insert(e.name);
    for (const std::string_view n : artNames()) listed.insert(std::string(n));
    EXPECT_EQ(listed, expected);
    for (const std::string_view n : artNames()) EXPECT_NO_THROW(art(n));
}

// Near misses must not match: "player.up" is only the start of "player.updown", and "Player.Right"
// differs from a real name in its capitals alone.
TEST(Art, UnknownNameThrowsOutOfRange) {
    EXPECT_THROW(art("player.up"), std::out_of_range);
    EXPECT_THROW(art(""), std::out_of_range);
    EXPECT_THROW(art("Player.Right"), std::out_of_range);
}

// Compares addresses, not contents: a second request must give the very same object.
TEST(Art, IsBuiltOnceAndCached) { EXPECT_EQ(&art("key"), &art("key")); }

// Pictures drawn "transparent by their bottom-left pixel" leave out black: the background
// must be black, and nothing that is meant to show may be pure black.
TEST(Art, TransparentPixelsAreBlackAndDrawnOnesNeverAre) {
    for (const std::string_view n : artNames()) {
        SCOPED_TRACE(std::string(n));
        const Art& a = art(n);
        // In these pictures black is part of the drawing, as in column 0 of the life letters, so
        // their drawn pixels may be 0. The gate is opaque as well but gets no such exception.
        const bool blackBackground = n == "title" || n.substr(0, 2) == "lx";
        for (int y = 0; y < a.pixels.height(); ++y)
            for (int x = 0; x < a.pixels.width(); ++x) {
                if (!drawn(a, x, y)) {
                    ASSERT_EQ(a.pixels.pixel(x, y), 0u) << x << "," << y;
                } else if (!blackBackground) {
                    ASSERT_NE(a.pixels.pixel(x, y), 0u) << x << "," << y;
                }
            }
    }
    // Row 19 is the last of the 20 rows, so this is the bottom-left pixel itself, which has to be
    // background.
    EXPECT_EQ(art("lbomb").pixels.pixel(0, 19), 0u);
}

TEST(Art, OpaquePicturesCoverTheirWholeBox) {
    for (const char* n : {"title", "gate", "lx1", "lx2", "lx3", "lx4"}) {
        const Art& a = art(n);
        EXPECT_TRUE(std::all_of(a.mask.begin(), a.mask.end(), [](uint8_t m) { return m != 0; })) << n;
    }
}

TEST(Art, LifeLettersHaveBlackColumnZeroAndRunFromRedToYellow) {
    // Below any possible mean, so that the first letter passes even if it is pure red with a green
    // of 0.
    double previousGreen = -1;
    for (int k = 1; k <= 4; ++k) {
        const Art& a = art("lx" + std::to_string(k));
        double green = 0;
        int lit = 0;
        for (int y = 0; y < 15; ++y) {
            EXPECT_EQ(a.pixels.pixel(0, y), 0u) << "lx" << k << " row " << y;
            // Column 0 is left out because it was just checked to be black. The comma keeps both
            // the sum and the count under the if, so black pixels do not pull the mean down.
            for (int x = 1; x < 15; ++x)
                if (const Pixel p = a.pixels.pixel(x, y); p != 0) green += p >> 8 & 0xFF, ++lit;
        }
        ASSERT_GT(lit, 40) << "lx" << k << " draws no letter";
        // From red 0xFF0000 to yellow 0xFFFF00 only green rises, so a growing mean of green over
        // the lit pixels shows the run of colours.
        EXPECT_GT(green / lit, previousGreen) << "lx" << k << " is not yellower than the one before";
        previousGreen = green / lit;
        for (int j = 1; j < k; ++j) EXPECT_FALSE(samePicture(a, art("lx" + std::to_string(j))));
    }
}

// The pictures are 16 x 16, so index 15 is the last row and column; the figure has to fit into the
// first 15 of each.
TEST(Art, WalkersLeaveTheirLastRowAndColumnClear) {
    for (const char* n : {"walker", "walker.odd"}) {
        const Art& a = art(n);
        EXPECT_EQ(drawnInColumn(a, 15), 0) << n;
        EXPECT_EQ(drawnInRow(a, 15), 0) << n;
        EXPECT_TRUE(drawn(a, 7, 7)) << n;
        EXPECT_TRUE(isYellow(a.pixels.pixel(3, 8))) << n;
    }
    EXPECT_FALSE(samePicture(art("walker"), art("walker.odd")));
}

TEST(Art, AnimationFramesAllDiffer) {
    const std::vector<std::vector<const char*>> groups = {
        {"player.updown", "player.right", "player.left", "player.sick.updown", "player.sick.left",
         "player.sick.right"},
        {"enemy.left", "enemy.right", "enemy.front"},
        {"croc.0", "croc.1"},
        {"snake.up.0", "snake.up.1", "snake.up.2", "snake.down.0", "snake.down.1", "snake.down.2"},
        {"snake.side.0", "snake.side.1", "snake.side.2", "snake.side.3", "snake.side.4", "snake.side.5"},
    };
    // Compares only within a group, and j starts after i so that each pair comes up once: the six
    // player pictures make 15 pairs.
    for (const auto& group : groups)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j)
                EXPECT_FALSE(samePicture(art(group[i]), art(group[j]))) << group[i] << " = " << group[j];
}

TEST(Art, RoundFiguresAreTransparentInTheirCorners) {
    for (const char* n :
         {"player.updown", "player.right", "player.left", "player.sick.updown", "player.sick.left",
          "player.sick.right", "enemy.left", "enemy.right", "enemy.front", "key"}) {
        const Art& a = art(n);
        // The four corners of the 15 x 15 box. The point near the middle, checked below, keeps an
        // empty picture from passing.
        for (const auto& [x, y] : {std::pair{0, 0}, {14, 0}, {0, 14}, {14, 14}})
            EXPECT_FALSE(drawn(a, x, y)) << n << " at " << x << "," << y;
        EXPECT_TRUE(drawn(a, 7, 8)) << n;
    }
}

TEST(Art, PlayerIsYellowAndSickPlayerIsGreen) {
    for (const char* n : {"player.updown", "player.right", "player.left"})
        EXPECT_TRUE(isYellow(art(n).pixels.pixel(3, 8))) << n;
    for (const char* n : {"player.sick.updown", "player.sick.right", "player.sick.left"}) {
        const Pixel p = art(n).pixels.pixel(3, 8);
        // Green only has to outweigh red and blue at the point where the healthy player is yellow;
        // the exact shade is free.
        EXPECT_GT(p >> 8 & 0xFF, p >> 16 & 0xFF) << n;
        EXPECT_GT(p >> 8 & 0xFF, p & 0xFF) << n;
    }
}

TEST(Art, SnakeHeadsPointTheRightWay) {
    // The head is wider than the tail tip.
    for (int pose = 0; pose < 3; ++pose) {
        const std::string p = std::to_string(pose);
        const Art& up = art("snake.up." + p);
        const Art& down = art("snake.down." + p);
        // Measures a few pixels in from the head's end and one pixel in from the tail's. The
        // picture is 50 long, so rows 6 and 48 mirror to 49 - 6 = 43 and 49 - 48 = 1 for the snake
        // that heads down.
        EXPECT_GT(drawnInRow(up, 6), drawnInRow(up, 48)) << pose;
        EXPECT_GT(drawnInRow(down, 43), drawnInRow(down, 1)) << pose;
        EXPECT_GT(drawnInColumn(art("snake.side." + p), 43), drawnInColumn(art("snake.side." + p), 1));
        // Side poses 0 to 2 have the head at the right end and 3 to 5 at the left, so the two
        // columns swap their parts.
        const std::string q = std::to_string(pose + 3);
        EXPECT_GT(drawnInColumn(art("snake.side." + q), 6), drawnInColumn(art("snake.side." + q), 48));
    }
}

TEST(Art, CrocodileTailIsAtTheTopAndLegsReachOut) {
    for (const char* n : {"croc.0", "croc.1"}) {
        const Art& a = art(n);
        EXPECT_LE(drawnInRow(a, 2), 4) << n;
        EXPECT_GE(drawnInRow(a, 45), 14) << n;
        // Columns 2 and 21 lie equally far from the two edges of the 24 wide box. Their sum is
        // tested, so a leg reaching out on one side is enough.
        EXPECT_GT(drawnInColumn(a, 2) + drawnInColumn(a, 21), 0) << n;
    }
}

// The help window lays a blue box over the word "Start" and a black box over the left end
// of the upper wall; in the game window the picture sits at (200, 120) without covers.
TEST(Art, TitleWordAndWallsSitUnderTheCovers) {
    const Surface& t = art("title").pixels;
    // Covers x from 4 to 68 and y from 129 to 145.
    const Rect startCover = Rect::ofSize(4, 129, 65, 17);
    int yellowOnLowerWall = 0;
    for (int y = 120; y < 155; ++y)
        for (int x = 0; x < 165; ++x)
            if (isYellow(t.pixel(x, y))) {
                ++yellowOnLowerWall;
                EXPECT_TRUE(startCover.contains(x, y)) << x << "," << y;
            }
    // Without this count the loop would also pass on a wall with no yellow word at all.
    EXPECT_GT(yellowOnLowerWall, 20);
    // Blue under the word, so the blue cover blends in.
    EXPECT_EQ(t.pixel(5, 130), 0x0000FFu);
    // With (5, 130) above, this tests two opposite corners, each one pixel inside the cover.
    EXPECT_EQ(t.pixel(67, 144), 0x0000FFu);
    // The gap box meets the upper wall: blue inside, lime border, black below it.
    EXPECT_EQ(t.pixel(20, 70), 0x0000FFu);
    EXPECT_EQ(t.pixel(20, 59), 0x00FF00u);
    EXPECT_EQ(t.pixel(100, 70), 0x0000FFu);
    // The name is yellow above the walls.
    int yellowName = 0;
    for (int y = 0; y < 55; ++y)
        for (int x = 0; x < 165; ++x) yellowName += isYellow(t.pixel(x, y));
    EXPECT_GT(yellowName, 400);
}

// Transparent only around the tile, whose border and face stay opaque in their colours.
TEST(Art, TheIconFilesAreTransparentAroundTheTile) {
    for (const int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const Surface drawn = appIcon(size);
        const std::vector<uint32_t> argb = appIconWithAlpha(size);
        ASSERT_EQ(argb.size(), static_cast<size_t>(size * size));
        size_t clear = 0;
        for (size_t i = 0; i < argb.size(); ++i) {
            const Pixel p = drawn.data()[i];
            // Colour 0 becomes a wholly clear pixel, and any other colour gets full alpha:
            // 0x00FF00 turns into 0xFF00FF00.
            EXPECT_EQ(argb[i], p == 0 ? 0u : p | 0xFF000000u) << i;
            clear += argb[i] == 0;
        }
        EXPECT_GT(clear, 0u) << "rounded corners";
        // An index below size lies in row 0, so size / 2 is the middle of the top edge, clear of
        // the rounded corners.
        EXPECT_EQ(argb[static_cast<size_t>(size / 2)], 0xFF00FF00u) << "the lime border, opaque";
    }
}

TEST(Art, AppIconIsCrispAtEverySize) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const Surface icon = appIcon(size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        // Sample points scale with the icon: at size 16 this is (6, 8), and the tile's blue below
        // is read at (3, 2).
        EXPECT_TRUE(isYellow(icon.pixel(size * 3 / 8, size / 2)));
        EXPECT_EQ(icon.pixel(size / 2, 0), 0x00FF00u) << "lime border";
        const Pixel tileBlue = icon.pixel(size / 5, size / 8);
        EXPECT_GT(tileBlue & 0xFF, (tileBlue >> 16 & 0xFF) + 0x80) << "blue tile";
        // Nearest-neighbour art has a handful of colours; smoothing would make hundreds.
        std::set<Pixel> colours(icon.data(), icon.data() + size * size);
        // Counts the distinct colours over the whole icon, so blended edge pixels would soon break
        // the limit.
        EXPECT_LE(colours.size(), 24u);
    }
}
