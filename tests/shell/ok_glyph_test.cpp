// The OK buttons' check mark: dark green on its strokes, smoothed at their edges, clear
// around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/OkGlyph.h"

using namespace wuselix;

namespace {

TEST(OkGlyph, AGreenTickOnAClearGround) {
    const auto pixels = okGlyphPixels();
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kOkGlyphSize + x)]; };
    struct Case {
        std::string what;
        int x, y;
        uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"the corner of the tick", 5, 11, 0xFF008000}, {"on the long stroke", 10, 7, 0xFF008000},
        {"on the short stroke", 3, 8, 0xFF008000},     {"the top-left corner", 0, 0, 0},
        {"the bottom-right corner", 15, 15, 0},        {"above the short stroke", 2, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.expected) << c.what;
    // Premultiplied: nowhere greener than its cover allows, nothing but green in it.
    int smoothed = 0;
    for (uint32_t p : pixels) {
        const uint32_t alpha = p >> 24, green = p >> 8 & 0xFF;
        EXPECT_EQ(p & 0x00FF00FF, 0u);
        EXPECT_LE(green, alpha);
        smoothed += alpha > 0 && alpha < 255;
    }
    EXPECT_GT(smoothed, 10) << "the strokes' edges are smoothed";
}

TEST(OkGlyph, AtAWholeFactorEachPixelIsASquare) {
    const auto one = okGlyphPixels(), two = okGlyphPixels(2);
    ASSERT_EQ(two.size(), one.size() * 4);
    const size_t side = 2 * kOkGlyphSize;
    for (size_t y = 0; y < side; ++y)
        for (size_t x = 0; x < side; ++x)
            ASSERT_EQ(two[y * side + x], one[y / 2 * kOkGlyphSize + x / 2]) << x << "," << y;
}

}  // namespace
