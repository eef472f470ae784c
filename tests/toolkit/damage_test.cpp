// What a surface reports as changed: every pixel that differs from the last shown image
// lies in a reported rectangle, and a figure's move reports little more than its two boxes.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "toolkit/Damage.h"
#include "toolkit/Surface.h"

namespace wuselix::test {
namespace {

int64_t pixelsIn(const std::vector<Rect>& rects) {
    int64_t n = 0;
    for (const Rect& r : rects) n += int64_t{r.width()} * r.height();
    return n;
}

// What the screen shows after only the reported rectangles were copied over.
void present(Surface& shown, Surface& window) {
    for (const Rect& r : window.changes())
        shown.copyFrom(window, r.left, r.top, r.width(), r.height(), r.left, r.top);
    window.clearChanges();
}

TEST(Damage, MergesNearBoxesKeepsFarOnesApartAndCapsTheCount) {
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> expected;
    };
    const std::vector<Case> cases = {
        {"a figure one step on", {{10, 10, 25, 25}, {13, 10, 28, 25}}, {{10, 10, 28, 25}}},
        {"a diagonal step", {{10, 10, 25, 25}, {13, 13, 28, 28}}, {{10, 10, 28, 28}}},
        {"a box inside another", {{0, 0, 50, 50}, {5, 5, 9, 9}}, {{0, 0, 50, 50}}},
        {"two figures far apart",
         {{0, 0, 15, 15}, {200, 100, 215, 115}},
         {{0, 0, 15, 15}, {200, 100, 215, 115}}},
        {"rows laid one under the other", {{1, 5, 15, 6}, {1, 6, 15, 7}, {1, 7, 15, 8}}, {{1, 5, 15, 8}}},
        {"an empty box", {{4, 4, 4, 9}}, {}},
        // A third box joins the second, and the grown box then reaches the first.
        {"a bridge between two boxes", {{0, 0, 10, 10}, {14, 0, 24, 10}, {8, 0, 16, 10}}, {{0, 0, 24, 10}}},
    };
    for (const Case& c : cases) {
        Damage d;
        for (const Rect& r : c.added) d.add(r);
        EXPECT_EQ(d.rects(), c.expected) << c.what;
    }
    Damage many;
    for (int32_t i = 0; i <= static_cast<int32_t>(Damage::kMaxRects); ++i)
        many.add(Rect::ofSize(i * 20, (i % 2) * 200, 2, 2));
    ASSERT_EQ(many.rects().size(), 1u);
    EXPECT_EQ(many.rects()[0], (Rect{0, 0, static_cast<int32_t>(Damage::kMaxRects) * 20 + 2, 202}));
}

TEST(Damage, EveryDrawingOperationReportsTheClippedRectangleItChanged) {
    Surface window(40, 30);
    window.trackChanges();
    Surface picture(8, 8, 5);
    struct Case {
        const char* what;
        std::function<void()> draw;
        Rect expected;
    };
    const std::vector<Case> cases = {
        {"fill",
         [&] {
             window.fill(Rect{-5, 2, 10, 4}, 1);
         },
         {0, 2, 10, 4}},
        {"pixel", [&] { window.setPixel(39, 29, 2); }, {39, 29, 40, 30}},
        {"pixel outside", [&] { window.setPixel(40, 0, 2); }, {}},
        {"copy", [&] { window.copyFrom(picture, 0, 0, 8, 8, 36, -3); }, {36, 0, 40, 5}},
        {"copy of a far-off box", [&] { window.copyFrom(picture, 0, 0, 8, 8, INT32_MIN, 0); }, {}},
        {"stretch",
         [&] {
             window.stretchFrom(picture, {0, 0, 8, 8}, {0, 0, 16, 16}, {4, 4, 40, 30});
         },
         {4, 4, 16, 16}},
    };
    for (const Case& c : cases) {
        window.clearChanges();
        c.draw();
        const std::vector<Rect> expected =
            c.expected.empty() ? std::vector<Rect>{} : std::vector<Rect>{c.expected};
        EXPECT_EQ(window.changes(), expected) << c.what;
    }
    // Picture copies and save-under bitmaps are never shown, so they record nothing.
    Surface copy = window;
    copy.fill(3);
    EXPECT_TRUE(copy.changes().empty());
    EXPECT_TRUE(picture.changes().empty());
}

class DamageInGame : public LevelFixture {};

// Only the player moves: the report is the union of its old and new 15 x 15 box.
TEST_F(DamageInGame, APlayerStepReportsItsOldAndNewBoxAndNothingElse) {
    startLevel(1);
    game().Timer1->setEnabled(true);
    advance(game().Timer1->Interval());  // the first tick sets the figure up
    game().keyDown(37, 0);               // left
    advance(game().Timer1->Interval());  // the step is taken after the figure is drawn
    app.repaintAll();
    Surface& window = *game().surface();
    window.clearChanges();
    const Surface before = window;
    const Rect oldBox = Rect::ofSize(game().PlayerOldX, game().PlayerOldY, 15, 15);
    advance(game().Timer1->Interval());
    app.repaintAll();
    const Rect newBox = Rect::ofSize(game().PlayerOldX, game().PlayerOldY, 15, 15);
    ASSERT_NE(oldBox, newBox);
    const Rect both{std::min(oldBox.left, newBox.left), std::min(oldBox.top, newBox.top),
                    std::max(oldBox.right, newBox.right), std::max(oldBox.bottom, newBox.bottom)};
    EXPECT_EQ(window.changes(), std::vector<Rect>{both});
    for (int32_t y = 0; y < window.height(); ++y)
        for (int32_t x = 0; x < window.width(); ++x)
            if (!both.contains(x, y)) {
                ASSERT_EQ(window.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
}

// The intro, the title screen, a new game with every figure moving: after every
// step the image built from the reported rectangles alone equals the window.
TEST_F(DamageInGame, ShowingOnlyTheReportedRectanglesKeepsTheScreenExact) {
    Surface shownIntro = *app.Form4->surface();
    Surface shownGame = *game().surface();
    int64_t playing = 0, steps = 0;
    bool exact = true;
    auto step = [&](int64_t ms) {
        advance(ms);
        app.repaintAll();
        present(shownIntro, *app.Form4->surface());
        const int64_t reported = pixelsIn(game().surface()->changes());
        present(shownGame, *game().surface());
        exact = exact && shownIntro == *app.Form4->surface() && shownGame == *game().surface();
        return reported;
    };
    for (int i = 0; i < 200 && exact; ++i) step(7);  // the intro's text and figures
    skipIntro();
    step(50);
    newGame();
    EXPECT_EQ(step(0), int64_t{game().ClientWidth()} * game().ClientHeight())
        << "a new game draws the whole scene";
    const uint16_t keys[] = {37, 38, 39, 40};
    for (int i = 0; i < 600 && exact; ++i) {
        if (i % 40 == 0) game().keyDown(keys[(i / 40) % 4], 0);
        playing += step(10);
        ++steps;
    }
    ASSERT_TRUE(exact) << "a changed pixel was not reported, after " << steps << " steps of play";
    // Figures moving a few pixels a tick change a small part of the window.
    EXPECT_LT(playing / steps, int64_t{game().ClientWidth()} * game().ClientHeight() / 20);
}

}  // namespace
}  // namespace wuselix::test
