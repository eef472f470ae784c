// Where a surface appears in its window and which window pixels a change repaints.
#include <gtest/gtest.h>

#include "shell/HitTest.h"
#include "shell/Presentation.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Form.h"
#include "toolkit/Scheduler.h"
#include "toolkit/Shape.h"
#include "toolkit/Surface.h"

using namespace wuselix;

// Maximised or full screen, every platform scales by the largest whole factor that fits:
// every energy point the same square, the scene centred, black around.
TEST(Presentation, TheSurfaceIsScaledByTheLargestWholeFactorThatFitsCentred) {
    struct Case {
        int32_t ww, wh;
        Rect expected;
    };
    const Case cases[] = {
        {568, 414, Rect::ofSize(0, 0, 568, 414)},         // its own size
        {1280, 1024, Rect::ofSize(72, 98, 1136, 828)},    // 2.25 on a 1280 x 1024 screen: twice
        {1280, 1000, Rect::ofSize(72, 86, 1136, 828)},    // twice, centred
        {3840, 2160, Rect::ofSize(500, 45, 2840, 2070)},  // 5.2 on a 4K screen: five times
        {1000, 1000, Rect::ofSize(216, 293, 568, 414)},   // 1.76 fits once only
        {284, 207, Rect::ofSize(0, 0, 284, 207)},         // smaller than the surface: halved
        {0, 414, Rect{}},                                 // a minimised window
    };
    for (const Case& c : cases) EXPECT_EQ(fitted(568, 414, c.ww, c.wh), c.expected) << c.ww << "x" << c.wh;
}

TEST(Presentation, AChangedBoxRepaintsEveryWindowPixelWhoseCentreShowsIt) {
    const Rect t = Rect::ofSize(10, 20, 300, 200);  // 100 x 100 shown 3 wide, 2 high
    for (int32_t x = 0; x < 100; x += 7)
        for (int32_t y = 0; y < 100; y += 11) {
            const Rect shown = onWindow(Rect::ofSize(x, y, 1, 1), 100, 100, t);
            for (int32_t wx = t.left; wx < t.right; ++wx)
                EXPECT_EQ(sourceOf(wx - t.left, 100, 300) == x, wx >= shown.left && wx < shown.right)
                    << x << " " << wx;
            for (int32_t wy = t.top; wy < t.bottom; ++wy)
                EXPECT_EQ(sourceOf(wy - t.top, 100, 200) == y, wy >= shown.top && wy < shown.bottom)
                    << y << " " << wy;
        }
}

TEST(Presentation, ShrunkAChangeStillReachesTheWindowPixelThatShowsIt) {
    // 3 surface pixels per window pixel: the changed column 4 is shown by window column 1.
    const Rect t = Rect::ofSize(0, 0, 10, 10);
    const Rect shown = onWindow(Rect::ofSize(4, 4, 1, 1), 30, 30, t);
    EXPECT_EQ(shown, Rect::ofSize(1, 1, 1, 1));
    EXPECT_EQ(sourceOf(1, 30, 10), 4);
}

TEST(Presentation, TakingTheDamageEmptiesItSoTheNextFrameRepaintsOnlyNewChanges) {
    Surface s(20, 10);
    s.trackChanges();
    s.fill(Rect::ofSize(2, 3, 4, 2), 0xff0000);
    const Rect t = Rect::ofSize(5, 5, 40, 20);  // twice the size, 5 pixels in
    EXPECT_EQ(takeDamage(s, t), (std::vector<Rect>{Rect::ofSize(9, 11, 8, 4)}));
    EXPECT_TRUE(takeDamage(s, t).empty());
}

// Scaled by 2 and shrunk to 3/4: a piece painted alone shows what the same window pixels
// show when the target is painted whole, and comes from the surface pixels under it.
TEST(Presentation, APiecePaintedAloneEqualsTheSamePixelsPaintedWhole) {
    Surface s(8, 6);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x) s.setPixel(x, y, static_cast<Pixel>(y * 16 + x));
    for (const Rect& t : {Rect::ofSize(3, 1, 16, 12), Rect::ofSize(0, 0, 6, 5)}) {
        PieceScaler scaler;
        const std::vector<Pixel> whole = scaler.scale(s, t, t);
        const Rect p{t.left + 1, t.top + 2, t.right - 1, t.top + 4};
        const std::vector<Pixel> piece = scaler.scale(s, t, p);
        const Rect under = sourceUnder(p, 8, 6, t);
        for (int32_t y = 0; y < p.height(); ++y)
            for (int32_t x = 0; x < p.width(); ++x) {
                const Pixel shown = piece[static_cast<size_t>(y * p.width() + x)];
                EXPECT_EQ(shown,
                          whole[static_cast<size_t>((p.top - t.top + y) * t.width() + p.left - t.left + x)]);
                EXPECT_TRUE(
                    under.contains(static_cast<int32_t>(shown % 16), static_cast<int32_t>(shown / 16)))
                    << "target " << t.width() << " x " << t.height() << " at " << x << "," << y;
            }
        // Nothing beyond: its first and last rows and columns show surface pixels.
        EXPECT_EQ(piece.front() % 16, static_cast<Pixel>(under.left));
        EXPECT_EQ(piece.back() % 16, static_cast<Pixel>(under.right - 1));
        EXPECT_EQ(piece.back() / 16, static_cast<Pixel>(under.bottom - 1));
    }
}

// A click on the scaled playfield reaches what the window pixel under it shows; the black
// around the playfield and a window too small to show it take no click.
TEST(Presentation, AClickReachesWhatTheWindowPixelShows) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form("F", clock, text, 100, 50, true);
    Shape& s = form.add<Shape>("s");
    s.setBounds(10, 10, 5, 5);                 // surface columns 10 to 14
    const Rect t = fitted(100, 50, 350, 160);  // three times, 25 and 5 pixels of black around
    ASSERT_EQ(t, Rect::ofSize(25, 5, 300, 150));
    struct Case {
        int32_t x, y;
        bool hits;
    };
    const Case cases[] = {
        {25 + 30, 5 + 30, true},                    // the shape's first window pixel
        {25 + 29, 5 + 30, false},                   // one to the left: surface column 9
        {25 + 44, 5 + 44, true},                    // its last
        {25 + 45, 5 + 44, false}, {10, 40, false},  // in the black beside the playfield
    };
    for (const Case& c : cases)
        EXPECT_EQ(controlAtShown(form, t, c.x, c.y) == &s, c.hits) << c.x << "," << c.y;
    EXPECT_EQ(controlAtShown(form, Rect{}, 0, 0), nullptr);
}
