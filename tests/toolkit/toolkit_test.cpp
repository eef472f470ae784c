#include <gtest/gtest.h>

#include "toolkit/BoxTests.h"
#include "toolkit/Form.h"
#include "toolkit/Int32.h"
#include "toolkit/Scheduler.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualKeys.h"
#include "toolkit/Widgets.h"
#include "support/GlyphTextRenderer.h"

using namespace wuselix;

TEST(BoxTests, InsetTestCountsSharedEdgesButNotOnePixelMore) {
    struct Case {
        int32_t x, y;
        bool meets;
    };
    // Object box at (100, 50) of 20 x 10; actor body from x+3 to x+12.
    const Case cases[] = {
        {88, 50, true},                     // x + far = L: the edges meet
        {87, 50, false},                    // one pixel further left
        {117, 50, true},                    // x + near = L + W
        {118, 50, false},                   // one pixel further right
        {100, 38, true},                    // y + far = T
        {100, 37, false}, {100, 57, true},  // y + near = T + H
        {100, 58, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsetMeets(c.x, c.y, 3, 12, 100, 50, 20, 10), c.meets) << c.x << "," << c.y;
}

TEST(BoxTests, BoxesMeetIgnoresVisibilityButBoxMeetsShapeDoesNot) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form("F", clock, text, 100, 100, true);
    Shape& s = form.add<Shape>("s");
    s.setBounds(10, 10, 5, 5);
    EXPECT_TRUE(BoxMeetsShape(0, 0, 12, 12, s));
    s.Hide();
    EXPECT_FALSE(BoxMeetsShape(0, 0, 12, 12, s));
    EXPECT_TRUE(BoxesMeet(0, 0, 12, 12, 10, 10, 5, 5));
    EXPECT_TRUE(BoxesMeet(0, 0, 10, 10, 10, 10, 5, 5));  // corners touch
    EXPECT_FALSE(BoxesMeet(0, 0, 9, 10, 10, 10, 5, 5));
}

TEST(BoxTests, ParkedObjectsNeverMeetThePlayfieldAndSumsWrap) {
    EXPECT_FALSE(BoxesMeet(500, 300, 15, 15, -100, -600, 15, 15));
    EXPECT_FALSE(InsetMeets(500, 300, 0, 15, -100, -200, 15, 15));
    // Sums past the 32-bit range wrap instead of being undefined.
    EXPECT_EQ(wrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrapMul(0x40000000, 4), 0);
    EXPECT_FALSE(BoxesMeet(INT32_MAX, 0, 15, 15, 0, 0, 15, 15));
}

TEST(Lookup, IgnoresCaseAndFindsNothingForUnknownNames) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form("F", clock, text, 10, 10, false);
    Shape& g20 = form.add<Shape>("g20");
    Shape& p106 = form.add<Shape>("p106");
    EXPECT_EQ(form.find("G20"), &g20);
    EXPECT_EQ(form.find("P106"), &p106);
    EXPECT_EQ(form.find("t9"), nullptr);
    EXPECT_EQ(form.find("g2"), nullptr);
    EXPECT_THROW(form.add<Shape>("G20"), std::logic_error);
}

TEST(Surface, CopiesAreClippedToBothBuffers) {
    Surface window(10, 10, 7);
    Surface under(4, 4, 1);
    window.copyFrom(under, 0, 0, 4, 4, -2, 8);  // only the part inside lands
    EXPECT_EQ(window.pixel(0, 8), 1u);
    EXPECT_EQ(window.pixel(1, 9), 1u);
    EXPECT_EQ(window.pixel(2, 9), 7u);
    under.copyFrom(window, 8, 8, 4, 4, 0, 0);  // reads outside are skipped, old pixels stay
    EXPECT_EQ(under.pixel(3, 3), 1u);
    EXPECT_EQ(under.pixel(0, 0), 7u);
    window.copyFrom(under, 0, 0, 4, 4, INT32_MIN, INT32_MAX);  // far-off parking is harmless
}

// Edges and sizes are game arithmetic: at the end of the range they wrap instead of
// overflowing. Evaluated at compile time, where an overflow would not compile.
TEST(Rect, EdgesAndSizesWrapAtTheEndOfTheRange) {
    struct Case {
        Rect r;
        int32_t width, height;
        bool empty;
    };
    static constexpr Case cases[] = {
        {Rect::ofSize(10, 20, 30, 40), 30, 40, false},
        {Rect::ofSize(INT32_MIN, 0, -694, 1), -694, 1, false},   // right wraps past the top end
        {Rect::ofSize(INT32_MAX, INT32_MAX, 1, 2), 1, 2, true},  // right and bottom wrap low
        {Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, -1, -1, false},
        {Rect::ofSize(5, 5, -3, 0), -3, 0, true},
    };
    static_assert(cases[1].r.width() == -694 && cases[3].r.height() == -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.left);
        EXPECT_EQ(c.r.width(), c.width);
        EXPECT_EQ(c.r.height(), c.height);
        EXPECT_EQ(c.r.empty(), c.empty);
    }
}

// A shape whose box wraps past the end of the range paints the rows its edges span.
TEST(Shape, ABoxThatWrapsPaintsWithoutOverflow) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form("F", clock, text, 8, 8, true);
    Shape& shape = form.add<Shape>("s");
    shape.setBounds(INT32_MIN, 2, -694, 3);
    shape.setBrushColor(clRed);
    shape.PenColor = clRed;
    Surface s(8, 8, 0);
    shape.paint(s, s.bounds(), text);
    for (int32_t y = 0; y < 8; ++y) EXPECT_EQ(s.pixel(7, y), y >= 2 && y < 5 ? toPixel(clRed) : 0u) << y;
}

// The tab order is creation order among the controls that take the focus; Tab passes over
// labels and disabled or hidden controls, and without a focus starts at either end.
TEST(TabOrder, TabPassesOverWhatCannotTakeTheFocus) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form("F", clock, text, 100, 100, false);
    Button& a = form.add<Button>("a");
    form.add<Label>("l");
    Edit& e = form.add<Edit>("e");
    PageControl& p = form.add<PageControl>("p");
    Button& hidden = form.add<Button>("hidden");
    hidden.Hide();
    e.setEnabled(false);
    EXPECT_EQ(form.tabOrder(), (std::vector<Control*>{&a, &e, &p, &hidden}));
    form.keyDown(vk::Tab, ss::Shift);
    EXPECT_EQ(form.ActiveControl, &p);
    form.setFocus(nullptr);
    const Control* expected[] = {&a, &p, &a};
    for (const Control* c : expected) {
        form.keyDown(vk::Tab, 0);
        EXPECT_EQ(form.ActiveControl, c);
    }
    e.setEnabled(true);
    form.keyDown(vk::Tab, 0);
    EXPECT_EQ(form.ActiveControl, &e);
}
