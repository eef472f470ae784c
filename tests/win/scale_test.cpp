// The whole factor a screen's DPI gives the game's pixels: the largest that fits the DPI,
// never below 1, never a fraction.
#include <gtest/gtest.h>

#include "win/Scale.h"

using namespace wuselix;

TEST(Scale, TheDpiGivesTheLargestWholeFactor) {
    struct Case {
        UINT dpi;
        int scale;
    };
    const Case cases[] = {{0, 1},   {72, 1},  {96, 1},  {120, 1}, {144, 1},
                          {191, 1}, {192, 2}, {240, 2}, {288, 3}, {384, 4}};
    for (const Case& c : cases) EXPECT_EQ(wholeScale(c.dpi), c.scale) << c.dpi << " DPI";
    // The DPI the sizing calls are given for a factor gives that factor back.
    for (int scale = 1; scale <= 4; ++scale) EXPECT_EQ(wholeScale(dpiOf(scale)), scale) << scale;
}
