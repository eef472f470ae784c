// The intro: the two reveals, the walker, the hand-over to the game window and Esc.
#include <gtest/gtest.h>

#include "forms/Art.h"
#include "game/TForm1.h"
#include "script/SimHost.h"
#include "support/MemoryScoreStore.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;

namespace {

// Text as simple blocks, narrow enough that the maker's name leaves room for the white fill:
// each character is a 6 px cell with a 4 px bar in the text colour.
class BlockText : public TextRenderer {
public:
    static constexpr int32_t kCell = 6;
    void drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text, const Font& font,
                  std::optional<uint32_t> background) override {
        const int32_t h = font.Height < 0 ? -font.Height : font.Height;
        const Rect c = clip.intersect(s.bounds());
        if (background) s.fill(Rect::ofSize(x, y, textWidth(text, font), h).intersect(c), *background);
        for (size_t i = 0; i < text.size(); ++i)
            s.fill(Rect::ofSize(x + static_cast<int32_t>(i) * kCell, y, 4, h).intersect(c),
                   toPixel(font.Colour));
    }
    int32_t textWidth(std::string_view text, const Font&) override {
        return static_cast<int32_t>(text.size()) * kCell;
    }
    int32_t cellHeight(const Font& font) override { return font.Height < 0 ? -font.Height : font.Height; }
};

constexpr Pixel kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kYellow = 0xFFFF00;
constexpr uint16_t kEsc = vk::Escape;

class Intro : public ::testing::Test {
protected:
    Intro() {
        host.clock = &app.scheduler;
        app.run();
    }
    TForm4& intro() { return *app.Form4; }
    void advanceTo(int64_t ms) { app.scheduler.advanceTo(ms); }
    Pixel pixel(int32_t x, int32_t y) { return intro().surface()->pixel(x, y); }
    bool allBlack(const Rect& r) {
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                if (pixel(x, y) != kBlack) return false;
        return true;
    }
    // The reveal's text bitmap, drawn the way the intro draws it.
    Surface textBitmap(std::string_view text, Pixel fill, Color colour) {
        Surface b(300, 60, fill);
        blocks.drawText(b, b.bounds(), 1, 1, text, Font{"Lucida Sans Unicode", 50, colour}, kBlack);
        return b;
    }
    void expectHandedOver() {
        EXPECT_TRUE(app.Form1->Visible());
        EXPECT_FALSE(intro().Visible());
        for (Timer* t : {intro().Timer1, intro().Timer2, intro().Timer3, intro().Timer4})
            EXPECT_FALSE(t->Enabled()) << t->Name();
        EXPECT_FALSE(intro().IntroSpriteUnder);
        ASSERT_EQ(host.sounds.size(), 2u);
        EXPECT_EQ(host.sounds[0], "Start");
        EXPECT_EQ(host.sounds[1], "Leer");
    }

    BlockText blocks;
    MemoryScoreStore store;
    script::SimHost host;
    Wusel app{host, store, blocks};
};

TEST_F(Intro, ABlackFramelessWindowThatStartsTheMusic) {
    EXPECT_TRUE(intro().Visible());
    EXPECT_EQ(intro().ClientWidth(), 562);
    EXPECT_EQ(intro().ClientHeight(), 442);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0], "Start");
    EXPECT_TRUE(intro().Timer1->Enabled());
    EXPECT_FALSE(intro().Timer2->Enabled());
}

TEST_F(Intro, EachRevealTakesFortyFourTicksThenStartsTheNext) {
    advanceTo(4300);
    EXPECT_EQ(intro().Timer1->Tag, 43);
    EXPECT_TRUE(intro().Timer1->Enabled());
    EXPECT_FALSE(intro().Timer2->Enabled());
    advanceTo(4400);
    EXPECT_EQ(intro().Timer1->Tag, 44);
    EXPECT_FALSE(intro().Timer1->Enabled());
    EXPECT_TRUE(intro().Timer2->Enabled());
    advanceTo(8700);
    EXPECT_EQ(intro().Timer2->Tag, 43);
    EXPECT_FALSE(intro().Timer3->Enabled());
    advanceTo(8800);
    EXPECT_EQ(intro().Timer2->Tag, 44);
    EXPECT_FALSE(intro().Timer2->Enabled());
    EXPECT_TRUE(intro().Timer3->Enabled());
    EXPECT_EQ(intro().Timer1->Tag, 44);
}

TEST_F(Intro, TheFirstRevealTickCopiesNothing) {
    app.repaintAll();
    const Surface before = *intro().surface();
    advanceTo(100);
    EXPECT_EQ(*intro().surface(), before);
    EXPECT_EQ(intro().Timer1->Tag, 1);
    advanceTo(200);  // the rectangle's bottom reaches its top: still empty
    EXPECT_EQ(*intro().surface(), before);
    advanceTo(300);  // now row 1 of the text arrives, at the paint box's row 1
    EXPECT_FALSE(allBlack(Rect{17, 17, 171, 18}));
    EXPECT_TRUE(allBlack(Rect{0, 18, 562, 442}));
}

TEST_F(Intro, TheMakersNameGrowsRowByRowSqueezedWithWhiteToItsRight) {
    const Surface source = textBitmap("Hummelei", kWhite, clRed);
    advanceTo(2000);  // 20 ticks: rows 1 to 18
    EXPECT_FALSE(allBlack(Rect{17, 34, 171, 35}));
    EXPECT_TRUE(allBlack(Rect{17, 35, 171, 36}));
    advanceTo(4400);  // all 44 ticks: rows 1 to 42 of the 50-px cell
    for (int32_t row = 1; row <= 42; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // 159 source columns become 154: the row keeps its order and drops five columns.
        int32_t from = 1;
        for (int32_t x = 17; x < 171; ++x) {
            while (from < 160 && source.pixel(from, row) != pixel(x, 16 + row)) ++from;
            ASSERT_LT(from, 160) << "x " << x;
            ++from;
        }
        // The 48 columns of the text shrink to about 46.5.
        int32_t textColumns = 0;
        for (int32_t x = 17; x < 171; ++x) textColumns += pixel(x, 16 + row) != kWhite;
        EXPECT_GE(textColumns, 46);
        EXPECT_LE(textColumns, 47);
        EXPECT_EQ(pixel(17, 16 + row), kRed);     // the first letter's bar
        EXPECT_EQ(pixel(170, 16 + row), kWhite);  // the bitmap's fill right of the text
        EXPECT_EQ(pixel(171, 16 + row), kBlack);  // nothing beyond the 154 columns
    }
    EXPECT_EQ(pixel(22, 30), kBlack);               // the gap between the first two letters
    EXPECT_TRUE(allBlack(Rect{16, 59, 385, 121}));  // rows 43 and below never come
    EXPECT_TRUE(allBlack(Rect{16, 16, 385, 17}));
    EXPECT_TRUE(allBlack(Rect{280, 232, 537, 281}));  // the title has not begun
}

TEST_F(Intro, TheTitleIsCopiedOneToOne) {
    const Surface source = textBitmap("Wuselix 1.0", kBlack, clYellow);
    advanceTo(8800);
    for (int32_t y = 1; y <= 42; ++y)
        for (int32_t x = 1; x < 210; ++x)
            ASSERT_EQ(pixel(280 + x, 232 + y), source.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(pixel(281, 240), kYellow);
    EXPECT_TRUE(allBlack(Rect{280, 275, 537, 281}));
    EXPECT_TRUE(allBlack(Rect{490, 232, 537, 281}));
}

TEST_F(Intro, ARepaintLeavesBlackWhereTheRevealDrew) {
    advanceTo(3000);
    intro().Refresh();
    EXPECT_TRUE(allBlack(Rect{16, 16, 385, 121}));
    advanceTo(3100);  // the next tick draws the rows again
    EXPECT_FALSE(allBlack(Rect{17, 17, 171, 46}));
}

TEST_F(Intro, TheWalkerGoesDownAndStaysDrawnAtItsLastPlace) {
    advanceTo(8900);  // the first walker tick
    EXPECT_EQ(intro().IntroSpriteX, 400);
    EXPECT_EQ(intro().IntroSpriteOldY, 3);
    EXPECT_EQ(intro().IntroSpriteY, 6);
    EXPECT_TRUE(intro().IntroSpriteUnder);
    advanceTo(16500);  // 77 ticks
    EXPECT_TRUE(intro().Timer3->Enabled());
    advanceTo(16600);  // the 78th
    EXPECT_EQ(intro().IntroSpriteOldY, 234);
    EXPECT_EQ(intro().IntroSpriteY, 237);
    EXPECT_FALSE(intro().Timer3->Enabled());
    EXPECT_TRUE(intro().Timer4->Enabled());
    advanceTo(18599);
    EXPECT_TRUE(intro().Visible());
    const forms::Art& walker = forms::art("walker");
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            if (walker.mask[static_cast<size_t>(y * 16 + x)]) {
                ASSERT_EQ(pixel(400 + x, 234 + y), walker.pixels.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // Where it walked, the black background is back.
    EXPECT_TRUE(allBlack(Rect{400, 0, 416, 232}));
    EXPECT_EQ(app.Form1->Visible(), false);
}

TEST_F(Intro, HandsOverAfterEighteenPointSixSeconds) {
    advanceTo(18599);
    EXPECT_TRUE(intro().Visible());
    EXPECT_EQ(host.sounds.size(), 1u);
    advanceTo(18600);
    expectHandedOver();
    advanceTo(60000);  // nothing restarts
    expectHandedOver();
}

class IntroEsc : public Intro, public ::testing::WithParamInterface<int64_t> {};

TEST_P(IntroEsc, EndsAtOnceAndNothingFiresLater) {
    advanceTo(GetParam());
    const bool titleShown = GetParam() > 4500;
    intro().keyUp(kEsc, 0);
    expectHandedOver();
    advanceTo(GetParam() + 30000);
    expectHandedOver();
    // What was revealed stays as it was; what had not begun never comes.
    EXPECT_EQ(!allBlack(Rect{280, 232, 537, 281}), titleShown);
}

// Before the first tick, during each reveal, while the walker walks, during the wait.
INSTANTIATE_TEST_SUITE_P(States, IntroEsc, ::testing::Values(0, 2000, 6000, 12000, 17000),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "ms"; });

TEST_F(Intro, OtherKeysAndEscPressedDownDoNothing) {
    advanceTo(1000);
    for (uint16_t key : {13, 32, 37, 80, 112}) intro().keyUp(key, 0);
    intro().keyUp(kEsc + 1, 0);
    intro().keyDown(kEsc, 0);
    EXPECT_TRUE(intro().Visible());
    EXPECT_FALSE(app.Form1->Visible());
    EXPECT_TRUE(intro().Timer1->Enabled());
    EXPECT_EQ(host.sounds.size(), 1u);
    advanceTo(4400);
    EXPECT_TRUE(intro().Timer2->Enabled());
}

}  // namespace
