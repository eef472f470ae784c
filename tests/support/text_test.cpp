// The baked fonts: their metrics against the layout's label widths, their pixels, and text
// that no font has glyphs for.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "GameFixture.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Label.h"
#include "toolkit/LabelText.h"
#include "toolkit/Scheduler.h"

using namespace wuselix;

namespace {

const Font kSansSerif11{"MS Sans Serif", -11, clWhite};
const Font kStrip{"MS Sans Serif", -32, clRed};

Surface rendered(std::string_view text, const Font& font, int32_t w = 80, int32_t h = 24) {
    Surface s(w, h, 0);
    GlyphTextRenderer().drawText(s, s.bounds(), 1, 1, text, font, std::nullopt);
    return s;
}

// The columns that hold at least one pixel of the colour, as [first, last]; {-1, -1} if none.
std::pair<int32_t, int32_t> inkColumns(const Surface& s, Pixel colour, const Rect& area) {
    int32_t first = -1, last = -1;
    for (int32_t x = area.left; x < area.right; ++x)
        for (int32_t y = area.top; y < area.bottom; ++y)
            if (s.pixel(x, y) == colour) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

// The layout's label widths are the design captions measured in the platform's fonts.
TEST(BakedFonts, CaptionsMeasureAsTheLayoutWasMadeFor) {
    struct Case {
        Font font;
        const char* text;
        int32_t width;
    };
    const Case cases[] = {
        {kStrip, "Leben:5", 114},                             // layout 115
        {kStrip, "Punkte:0", 126},                            // layout 126
        {kStrip, "Leben:10", 131},                            // still short of "Punkte" at 144
        {Font{"MS Sans Serif", -13, clYellow}, "50", 14},     // layout 14
        {Font{"MS Sans Serif", -13, clLime}, "Pause", 39},    // layout 39
        {Font{"MS Sans Serif", -11, clYellow}, "Start", 22},  // the 13 px strike, layout 22
    };
    GlyphTextRenderer text;
    for (const Case& c : cases) EXPECT_EQ(text.textWidth(c.text, c.font), c.width) << c.text;
    EXPECT_EQ(text.cellHeight(kSansSerif11), 13);
    EXPECT_EQ(text.cellHeight(Font{"MS Sans Serif", -13}), 16);
    EXPECT_EQ(text.cellHeight(Font{"Lucida Sans Unicode", 50}), 50);
}

// The lives and score stand in the design font's 37 px cell on its baseline, 29 rows down:
// the foot of the "L" is the row above it, and the round foot of the "5" that the stand-in
// face draws just below it still lies within the 30 rows the strip leaves above the edge.
TEST(BakedFonts, StripTextStandsOnTheDesignFontsBaseline) {
    GlyphTextRenderer text;
    EXPECT_EQ(text.cellHeight(kStrip), 37);
    for (const char* caption : {"Leben:5", "Punkte:0", "Leben:10"}) {
        Surface s(160, 40, 0);
        text.drawText(s, s.bounds(), 0, 0, caption, kStrip);
        int32_t lowest = -1;
        for (int32_t y = 0; y < 40; ++y)
            if (inkColumns(s, toPixel(clRed), Rect{0, y, 160, y + 1}).first >= 0) lowest = y;
        EXPECT_LE(lowest, 29) << caption;
        if (caption[0] != 'L') continue;
        EXPECT_EQ(s.pixel(14, 28), toPixel(clRed)) << caption;  // the L's foot
        EXPECT_EQ(s.pixel(14, 29), 0u) << caption;
    }
}

class WindowFonts : public test::GameFixture {};

TEST_F(WindowFonts, EveryFontAWindowUsesIsBakedAsItIs) {
    std::vector<Font> used{Font{"Lucida Sans Unicode", 50}};  // the intro's texts
    for (Form* form : app.forms())
        for (Control* c : form->controls())
            if (auto* l = dynamic_cast<Label*>(c)) used.push_back(l->LabelFont);
    for (const Font& font : used) {
        const fontdata::Strike& s = GlyphTextRenderer::strikeFor(font);
        EXPECT_EQ(std::string(s.name), font.Name);
        EXPECT_EQ(s.height, font.Height) << font.Name;
        EXPECT_EQ(s.bold, font.Bold) << font.Name << " " << font.Height;
        EXPECT_EQ(s.italic, font.Italic) << font.Name << " " << font.Height;
    }
}

TEST(BakedFonts, AFontNotBakedFallsBackWithoutFailing) {
    GlyphTextRenderer text;
    EXPECT_EQ(&GlyphTextRenderer::strikeFor(Font{"MS Sans Serif", -12}),
              &GlyphTextRenderer::strikeFor(Font{"MS Sans Serif", -11}));
    EXPECT_EQ(&GlyphTextRenderer::strikeFor(Font{"Comic Sans", -32}), &GlyphTextRenderer::strikeFor(Font{}));
    EXPECT_NE(rendered("Abc", Font{"Comic Sans", 0, clWhite}), Surface(80, 24, 0));
}

TEST(BakedFonts, GlyphsAreCrispAndInTheTextColour) {
    const Surface s = rendered("Wuselix", Font{"MS Sans Serif", -13, clAqua, true});
    int32_t inked = 0;
    for (int32_t y = 0; y < s.height(); ++y)
        for (int32_t x = 0; x < s.width(); ++x) {
            const Pixel p = s.pixel(x, y);
            EXPECT_TRUE(p == 0 || p == toPixel(clAqua)) << x << "," << y;
            inked += p != 0;
        }
    EXPECT_GT(inked, 40);
}

// A slanted face leans its last glyph's top out beyond the advance: the credit's closing "i"
// keeps its dot inside the width it is measured (and a label sized) to.
TEST(BakedFonts, ASlantedTextsWidthHoldsItsOverhang) {
    const Font credit{"MS Sans Serif", -13, clAqua, true};
    for (const char* text : {"Ein Spiel von Hummelei", "i", "Wuselix"}) {
        const Surface s = rendered(text, credit, 200);
        const auto [first, last] = inkColumns(s, toPixel(clAqua), s.bounds());
        ASSERT_GE(first, 1) << text;
        EXPECT_LT(last, 1 + GlyphTextRenderer().textWidth(text, credit)) << text;
    }
}

TEST(BakedFonts, DrawsInsideTheClipOnly) {
    Surface s(120, 40, 0x000080);
    const Rect clip{10, 5, 40, 20};
    GlyphTextRenderer().drawText(s, clip, 4, 3, "Hallo Welt", Font{"MS Sans Serif", -13, clYellow},
                                 toPixel(clBlack));
    int32_t yellow = 0;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 120; ++x) {
            if (s.pixel(x, y) == 0x000080) continue;
            EXPECT_TRUE(clip.contains(x, y)) << x << "," << y;
            yellow += s.pixel(x, y) == 0xFFFF00;
        }
    EXPECT_GT(yellow, 20);
}

TEST(BakedFonts, BackgroundFillsTheTextsCell) {
    GlyphTextRenderer text;
    const Font font{"MS Sans Serif", -32, clRed};
    Surface s(200, 60, 0x0000FF);
    text.drawText(s, s.bounds(), 5, 6, "Leben:5", font, 0x000000);
    const int32_t w = text.textWidth("Leben:5", font), h = text.cellHeight(font);
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 200; ++x)
            EXPECT_EQ(s.pixel(x, y) != 0x0000FF, Rect::ofSize(5, 6, w, h).contains(x, y)) << x << "," << y;
}

TEST(BakedFonts, GermanLettersAndUnknownCharacters) {
    const Surface blank(80, 24, 0);
    for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}) {
        EXPECT_NE(rendered(umlaut, kSansSerif11), blank) << umlaut;
        EXPECT_NE(rendered(umlaut, kSansSerif11), rendered("?", kSansSerif11)) << umlaut;
    }
    EXPECT_NE(rendered("ä", kSansSerif11), rendered("a", kSansSerif11));
    EXPECT_NE(rendered("Ü", kSansSerif11), rendered("U", kSansSerif11));
    // Bytes that are no UTF-8, control characters and characters no face has come out as
    // question marks.
    for (const char* unknown : {"\xFF", "\xC3", "\x80", "\x01", "\x1B", "\x7F", "\xC2\x85", "\xEE\x80\x80"})
        EXPECT_EQ(rendered(unknown, kSansSerif11), rendered("?", kSansSerif11)) << unknown;
    EXPECT_EQ(rendered("a\xE2\x82", kSansSerif11), rendered("a??", kSansSerif11));
    EXPECT_EQ(rendered(" ", kSansSerif11), blank);
    GlyphTextRenderer text;
    EXPECT_EQ(text.textWidth("", kSansSerif11), 0);
    EXPECT_EQ(text.textWidth("\x1B", kSansSerif11), text.textWidth("?", kSansSerif11));
}

// The names' font draws the letters of other scripts and emoji from a face that has them,
// each its own glyph within the cell; a font that shows no names keeps "?" for them.
TEST(BakedFonts, NamesInOtherScriptsHaveTheirGlyphs) {
    const char* letters[] = {"\xC5\x82",     "\xC4\x9F",     "\xD0\x96",
                             "\xCE\xA9",     "\xE4\xB8\xAD", "\xED\x95\x9C",
                             "\xE2\x82\xAC", "\xE2\x80\xA6", "\xF0\x9F\x98\x80"};
    std::vector<Surface> drawn;
    GlyphTextRenderer text;
    for (const char* letter : letters) {
        drawn.push_back(rendered(letter, kSansSerif11, 24, 16));
        EXPECT_NE(drawn.back(), rendered("?", kSansSerif11, 24, 16)) << letter;
        EXPECT_NE(drawn.back(), Surface(24, 16, 0)) << letter;
        // Inside the 13 px cell drawn at row 1.
        for (int32_t x = 0; x < 24; ++x) EXPECT_EQ(drawn.back().pixel(x, 15), 0u) << letter;
        EXPECT_GT(text.textWidth(letter, kSansSerif11), 0) << letter;
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << letters[i] << letters[j];
    const Font pause{"MS Sans Serif", -13, clWhite};
    EXPECT_EQ(rendered("\xC5\x82", pause), rendered("?", pause));
}

TEST(BakedFonts, StylesChangeThePixels) {
    Font italic = kSansSerif11, underlined = kSansSerif11;
    italic.Italic = true;
    underlined.Underline = true;
    const Surface plain = rendered("Abc", Font{"MS Sans Serif", -13, clWhite});
    Font italic13{"MS Sans Serif", -13, clWhite, true};
    EXPECT_NE(rendered("Abc", italic13), plain);
    // The underline runs the text's whole width one row below the baseline.
    GlyphTextRenderer text;
    const Surface u = rendered("Abc", underlined);
    const int32_t row = 1 + GlyphTextRenderer::strikeFor(underlined).underlineTop;
    for (int32_t x = 1; x < 1 + text.textWidth("Abc", underlined); ++x)
        EXPECT_EQ(u.pixel(x, row), 0xFFFFFFu) << x;
    EXPECT_EQ(rendered("Abc", kSansSerif11).pixel(1, row), 0u);
}

TEST(BakedFonts, FarOffPositionsDrawNothing) {
    Surface s(50, 20, 0);
    GlyphTextRenderer text;
    for (const Font& f :
         {kStrip, Font{"Lucida Sans Unicode", 50}, Font{"Marlett", -27, clWhite, false, true}}) {
        text.drawText(s, s.bounds(), INT_MAX - 3, INT_MAX - 3, "Wuselix", f, 0xFFFFFF);
        text.drawText(s, s.bounds(), INT_MIN, INT_MIN, "Wuselix", f, 0xFFFFFF);
        text.drawText(s, Rect{0, 0, 0, 0}, 0, 0, "Wuselix", f, 0xFFFFFF);
    }
    EXPECT_EQ(s, Surface(50, 20, 0));
    // A name of any length measures without overflowing.
    EXPECT_EQ(text.textWidth(std::string(100000, 'W'), kSansSerif11),
              100000 * text.textWidth("W", kSansSerif11));
}

TEST(BakedFonts, KeyCapAndArrowsAreTheSymbolFontsGlyphs) {
    const Font cap{"Marlett", -27, clWhite, false, true}, arrow{"Marlett", -13, clWhite, false, true};
    const Surface key = rendered("R", cap, 40, 40);
    EXPECT_NE(key, Surface(40, 40, 0));
    // Four arrows, all different, none of them the key cap.
    std::vector<Surface> arrows;
    for (const char* a : {"3", "4", "5", "6"}) {
        arrows.push_back(rendered(a, arrow, 40, 40));
        EXPECT_NE(arrows.back(), Surface(40, 40, 0)) << a;
        EXPECT_NE(arrows.back(), rendered("R", arrow, 40, 40)) << a;
    }
    for (size_t i = 0; i < arrows.size(); ++i)
        for (size_t j = i + 1; j < arrows.size(); ++j) EXPECT_NE(arrows[i], arrows[j]) << i << " " << j;
}

TEST(WrappedLabel, BreaksBetweenWordsWithinItsWidth) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form form("F", clock, text, 200, 60, true);
    auto& l = form.add<Label>("L");
    l.LabelFont = kSansSerif11;
    const std::string caption = "eins zwei drei";
    l.setCaption(caption);
    l.setBounds(0, 0, text.textWidth("eins zwei", kSansSerif11), 60);
    const auto inkRows = [&] {
        Surface s(200, 60, 0);
        l.paint(s, s.bounds(), text);
        std::vector<int32_t> rows;
        for (int32_t y = 0; y < 60; ++y)
            if (inkColumns(s, 0xFFFFFF, Rect{0, y, 200, y + 1}).first >= 0) rows.push_back(y);
        return rows;
    };
    const std::vector<int32_t> oneLine = inkRows();
    ASSERT_FALSE(oneLine.empty());
    EXPECT_LT(oneLine.back(), 13);
    l.WordWrap = true;
    const std::vector<int32_t> twoLines = inkRows();
    EXPECT_GE(twoLines.back(), 13) << "\"drei\" moves to the second line";
    EXPECT_LT(twoLines.back(), 26);
    // Two lines: the first ends where "eins zwei" ends; the second begins with "drei".
    Surface s(200, 60, 0);
    l.paint(s, s.bounds(), text);
    EXPECT_LE(inkColumns(s, 0xFFFFFF, Rect{0, 0, 200, 13}).second, text.textWidth("eins zwei", kSansSerif11));
    Surface drei(200, 60, 0);
    text.drawText(drei, drei.bounds(), 0, 13, "drei", kSansSerif11);
    for (int32_t y = 13; y < 26; ++y)
        for (int32_t x = 0; x < 200; ++x) EXPECT_EQ(s.pixel(x, y), drei.pixel(x, y)) << x << "," << y;
}

using LevelStrip = WindowFonts;

// "Leben:…" in red on black ends before "Punkte:…" begins at x 144, whose "P" is whole.
TEST_F(LevelStrip, LivesEndBeforeTheScoreBeginsUpToNinetyNine) {
    skipIntro();
    newGame();
    Label& lives = game().get<Label>("Leben");
    Label& score = game().get<Label>("Punkte");
    for (const char* caption : {"Leben:5", "Leben:10", "Leben:99"}) {
        lives.setCaption(caption);
        EXPECT_LE(lives.Left() + lives.Width(), score.Left()) << caption;
        EXPECT_EQ(lives.Height(), 37);
        app.repaintAll();
        const Surface& s = *game().surface();
        const Rect strip{0, 384, 300, 421};
        EXPECT_LT(inkColumns(s, toPixel(clRed), strip).second, 144) << caption;
        const auto [first, last] = inkColumns(s, toPixel(clYellow), strip);
        EXPECT_GE(first, 144) << caption;
        EXPECT_LE(first, 147) << caption << ": the P of Punkte is there";
        Surface whole(300, 421, 0);
        GlyphTextRenderer().drawText(whole, whole.bounds(), 144, 384, "Punkte:0", score.LabelFont);
        EXPECT_EQ(last, inkColumns(whole, toPixel(clYellow), strip).second) << caption << ": the 0 is whole";
    }
    EXPECT_EQ(score.Width(), 126);
}

TEST_F(LevelStrip, AScoreOfAnyLengthIsShownWhole) {
    skipIntro();
    newGame();
    Label& score = game().get<Label>("Punkte");
    GlyphTextRenderer measure;
    for (const char* caption : {"Punkte:0", "Punkte:123456", "Punkte:-2147483648"}) {
        score.setCaption(caption);
        EXPECT_EQ(score.Width(), measure.textWidth(caption, score.LabelFont)) << caption;
        EXPECT_EQ(score.Left(), 144);
        EXPECT_EQ(score.Height(), 37);
    }
}

TEST(LabelText, ControlCharactersAndBrokenBytesBecomeQuestionMarks) {
    const std::pair<std::string, std::string> cases[] = {
        {"Anna", "Anna"},
        {"J\xC3\xBCrgen \xC5\x81\xC3\xB3"
         "d\xC5\xBA \xE4\xB8\xAD \xF0\x9F\x98\x80",
         "J\xC3\xBCrgen \xC5\x81\xC3\xB3"
         "d\xC5\xBA \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {std::string("a\0b", 3), "a?b"},
        {"\t\r\n\x1B[0m\x7F", "????[0m?"},
        {"\xC2\x80\xC2\x9F\xC2\xA0", "??\xC2\xA0"},  // C1 controls, then a no-break space
        {"\xFF\xC3(\xE2\x82", "?\?(?\?"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(printableText(in), out) << in;
}

TEST(LabelText, ElidedTextFitsItsWidthWithAnEllipsis) {
    GlyphTextRenderer text;
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string name = "Musterfrau";
    const int32_t whole = text.textWidth(name, kSansSerif11);
    EXPECT_EQ(elidedText(name, whole, kSansSerif11, text), name);  // fits exactly
    for (int32_t width = whole - 1; width > 0; --width) {
        const std::string cut = elidedText(name, width, kSansSerif11, text);
        const size_t kept = cut.size() - ellipsis.size();
        ASSERT_EQ(cut.substr(kept), ellipsis) << width;
        EXPECT_EQ(cut.substr(0, kept), name.substr(0, kept)) << width;
        // The longest beginning that fits, or none at all where not even "…" fits.
        if (kept > 0) {
            EXPECT_LE(text.textWidth(cut, kSansSerif11), width) << width;
        }
        EXPECT_GT(text.textWidth(name.substr(0, kept + 1) + ellipsis, kSansSerif11), width) << width;
    }
    // Characters of several bytes are never split.
    std::string slashed;
    for (int i = 0; i < 30; ++i) slashed += "\xC5\x82";
    for (int32_t width : {10, 33, 57}) {
        const std::string cut = elidedText(slashed, width, kSansSerif11, text);
        EXPECT_EQ((cut.size() - ellipsis.size()) % 2, 0u) << width;
        EXPECT_EQ(printableText(cut), cut) << width;
    }
}
