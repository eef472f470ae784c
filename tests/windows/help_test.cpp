// The help window: its pages and their contents, the blinking sample, the link, and what
// survives hiding.
#include <algorithm>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "forms/Art.h"
#include "shell/HitTest.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// Checks the help window through the program's own form object: captions, boxes, fonts and
// stacking order of its controls, the timer-driven blinking sample, and the link that hands a URL
// to the host. Controls are fetched by name, so the names in the tables must match those on the
// form. Some tests read the form without opening it, while those about showing and hiding call
// skipIntro and then open it through the game window's Info1Click. Time moves only where a test
// calls advance, and opened links are read back from host.urls.
class Help : public GameFixture {
protected:
    TForm2& help() { return *app.Form2; }
    Control& control(std::string_view name) { return help().get<Control>(name); }
    // The expected Rect holds edges, not sizes: left, top, right, bottom. {8, 8, 417, 337}
    // therefore means a control 409 wide and 329 high. Left and Top are the control's own values,
    // not the window coordinates that boxOnWindow gives.
    void expectBounds(std::string_view name, Rect bounds) {
        const Control& c = control(name);
        EXPECT_EQ((Rect{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}), bounds) << name;
    }
};

TEST_F(Help, ABlackInfoWindowWithFourPagesInfoFirst) {
    EXPECT_EQ(help().Caption, "Info");
    EXPECT_EQ(help().ClientWidth(), 433);
    EXPECT_EQ(help().ClientHeight(), 387);
    EXPECT_EQ(help().BackColor, clBlack);
    EXPECT_FALSE(help().Visible());
    std::vector<std::string> pages;
    // Name and caption are joined so that one comparison covers both and the order as well. The
    // order does not follow the numbers in the names: TabSheet4 stands at index 2 and TabSheet3 at
    // index 3.
    for (const TabSheet* p : help().PageControl1->Pages) pages.push_back(p->Name() + " " + p->Caption);
    EXPECT_EQ(pages,
              (std::vector<std::string>{"TabSheet1 Figuren", "TabSheet2 Gegenstände", "TabSheet4 Steuerung",
                                        "TabSheet3 Info"}));
    skipIntro();
    game().Info1Click();
    EXPECT_TRUE(help().Visible());
    // The page in front on opening is the last one in the list, so the choice of page is
    // independent of the page order.
    EXPECT_EQ(help().PageControl1->ActivePage->Name(), "TabSheet3");
    expectBounds("PageControl1", {8, 8, 417, 337});
    expectBounds("Button1", {176, 344, 251, 369});
    EXPECT_EQ(help().Button1->Caption, "OK");
}

// One label, the name of the page that must be its direct parent, and its exact caption. Both the
// text test and the wrapping test run over the same table, so a new row is held to both.
struct TextCase {
    const char* name;
    const char* page;
    const char* caption;
};

// Every text as the players have always read it, slips included.
const std::vector<TextCase> kTexts = {
    {"Label3", "TabSheet1", "= Wuselix: Dies ist deine Spielfigur. Beim zweiten Bild ist ihm schlecht."},
    {"Label4", "TabSheet1",
     "= Feinde: Sie wollen Wuselix töten. Bei jeder Berührung verliert Wuselix ein Leben. Zum "
     "Glück hat Wuselix 5 Leben."},
    {"Label8", "TabSheet1",
     "=Krokodil: Zum Glück ist es recht dumm, leider der aber verliert man bei einer Berühurng "
     "ein Leben."},
    {"Label1", "TabSheet2", "= Energiepunkte: Wuselix muss sie finden und essen. Manchmal laufen sie davon."},
    {"Label2", "TabSheet2",
     "= L-Bombe : Hier wird Wuselix ganz langsam. Im wird auch Schlecht (vermutlich bekommt er "
     "eine Magen-darmgrippe)."},
    {"Label5", "TabSheet2",
     "= Diese Wände sind Blokaden aus Energiefeldern. Durch die linken Blockaden kommen die "
     "Feinde, aber Wuselix nicht. Bei den Mittleren ist es genau Umgekehrt. Durch die Rechten "
     "kommt keiner."},
    {"Label6", "TabSheet2", "=Extra leben!!!"},
    {"Label7", "TabSheet2", "= Tor und Schlüssel"},
    {"Label10", "TabSheet2",
     "= BB: Wenn eine Blockade so Blinkt verschwindet sie bald. Die Anzahl der Sekunden in dennen "
     "die Blockade versschwindet wird in der Mitte des Bildschirms angegeben."},
    {"Label11", "TabSheet4", "Drücken sie:     um nach links zu laufen"},
    {"Label22", "TabSheet4", " um nach rechts zu laufen"},
    {"Label24", "TabSheet4", " um nach unten zu laufen"},
    {"Label32", "TabSheet4", " um nach oben zu laufen"},
    {"Label33", "TabSheet4", "um stehen zu bleiben"},
};

TEST_F(Help, EveryTextOnItsPageInWhite) {
    for (const TextCase& t : kTexts) {
        const auto& l = help().get<Label>(t.name);
        EXPECT_EQ(l.Caption(), t.caption) << t.name;
        EXPECT_EQ(l.Parent()->Name(), t.page) << t.name;
        EXPECT_EQ(l.LabelFont.Colour, clWhite) << t.name;
        EXPECT_EQ(l.LabelFont.Height, -11) << t.name;
        // A label can carry the right caption and still have no room to show it, so the width is
        // checked too.
        EXPECT_GT(l.Width(), 0) << t.name;
    }
    // Three boxes are pinned exactly. Label4, for instance, is 401 - 32 = 369 wide and 75 - 47 =
    // 28 high.
    expectBounds("Label4", {32, 47, 401, 75});
    expectBounds("Label11", {40, 24, 249, 257});
    expectBounds("Label10", {64, 205, 401, 254});
}

// A wrapped text that needs more lines than its box holds grows downwards, so no line is cut:
// "… Manchmal laufen sie davon." runs a little past its 385 px and takes a second line.
TEST_F(Help, WrappedTextsShowEveryLine) {
    for (const TextCase& t : kTexts) {
        auto& l = help().get<Label>(t.name);
        // A label that does not wrap has no line count to hold its height against.
        if (!l.WordWrap) continue;
        // The cast keeps the product and the comparison with Height in signed arithmetic.
        const auto lines = static_cast<int32_t>(l.wrappedLines(text, l.LabelFont).size());
        // The height needed is lines times cell height: with a 14 px cell, two lines would need at
        // least 28 px. A taller box passes as well.
        EXPECT_GE(l.Height(), lines * text.cellHeight(l.LabelFont)) << t.name;
    }
    const auto& energy = help().get<Label>("Label1");
    // The last line holds just the one word that did not fit, which proves that this label really
    // takes the extra line.
    EXPECT_EQ(energy.wrappedLines(text, energy.LabelFont).back(), "davon.");
    EXPECT_EQ(energy.Top(), 27);
    // The top stays at 27 while the box grows, so its bottom edge must still end at or above the
    // next label.
    EXPECT_LE(energy.Top() + energy.Height(), help().get<Label>("Label2").Top());
}

TEST_F(Help, ArrowGlyphsAreKeyCapsWithAnArrowOfTheSymbolFont) {
    // A key cap label, the arrow label on it, the arrow's character, and the arrow's size as a
    // positive number that is negated for the comparison with the font height.
    struct Glyph {
        const char *cap, *arrow, *arrowChar;
        int32_t arrowSize;
    };
    // Marlett is a symbol font, so these captions appear as drawn signs and not as digits or
    // letters. With another font the same captions would show as plain text.
    for (const Glyph& g : {Glyph{"Label13", "Label12", "3", 11}, Glyph{"Label23", "Label15", "4", 11},
                           Glyph{"Label26", "Label25", "6", 13}, Glyph{"Label30", "Label31", "5", 13}}) {
        const auto& cap = help().get<Label>(g.cap);
        const auto& arrow = help().get<Label>(g.arrow);
        EXPECT_EQ(cap.Caption(), "R");
        EXPECT_EQ(cap.LabelFont.Name, "Marlett");
        EXPECT_EQ(cap.LabelFont.Height, -27);
        EXPECT_TRUE(cap.LabelFont.Bold);
        EXPECT_EQ(arrow.Caption(), g.arrowChar) << g.arrow;
        EXPECT_EQ(arrow.LabelFont.Name, "Marlett");
        EXPECT_EQ(arrow.LabelFont.Height, -g.arrowSize) << g.arrow;
        EXPECT_TRUE(arrow.LabelFont.Bold);
        // The arrow lies on its cap, which is drawn first.
        EXPECT_TRUE(arrow.boxOnWindow().intersects(cap.boxOnWindow())) << g.arrow;
    }
    // The box is 11 by 11, the same as this arrow's font size.
    expectBounds("Label12", {101, 26, 112, 37});
}

TEST_F(Help, EveryArrowStandsFreeInsideItsKeyCap) {
    // Paints one label alone on an empty surface as large as the window's client area. Cap and
    // arrow are both looked for in white, so they can be told apart only on separate surfaces, and
    // the equal size lets one x, y address the same spot on both.
    const auto ink = [&](const char* name) {
        Surface s(help().ClientWidth(), help().ClientHeight(), 0);
        help().get<Label>(name).paint(s, s.bounds(), text);
        return s;
    };
    for (const auto& [capName, arrowName] :
         {std::pair{"Label13", "Label12"}, std::pair{"Label23", "Label15"}, std::pair{"Label26", "Label25"},
          std::pair{"Label30", "Label31"}}) {
        const Surface cap = ink(capName), arrow = ink(arrowName);
        const Pixel white = toPixel(clWhite);
        int32_t inked = 0;
        // The outermost rows and columns are left out because the check below reads the neighbours
        // at x ± 1 and y ± 1, which must stay on the surface.
        for (int32_t y = 1; y + 1 < arrow.height(); ++y)
            for (int32_t x = 1; x + 1 < arrow.width(); ++x) {
                if (arrow.pixel(x, y) != white) continue;
                ++inked;
                // No frame pixel on or next to the arrow, and the frame on both sides of it.
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        EXPECT_NE(cap.pixel(x + dx, y + dy), white) << arrowName << " at " << x << "," << y;
                // Counts the cap's white pixels in the arrow pixel's row. For an arrow pixel at x
                // 50, cap pixels at 40 and 60 give one on each side and pass; an arrow pushed out
                // of its cap would find none on one side. A cap pixel at x itself would count as
                // right, but the neighbour check already rules it out.
                int32_t left = 0, right = 0;
                for (int32_t cx = 0; cx < cap.width(); ++cx)
                    if (cap.pixel(cx, y) == white) (cx < x ? left : right)++;
                EXPECT_TRUE(left > 0 && right > 0) << arrowName << " at " << x << "," << y;
            }
        // Without this an arrow that draws nothing would pass, since none of the checks in the
        // loop would ever run.
        EXPECT_GT(inked, 0) << arrowName;
    }
}

TEST_F(Help, PicturesAndShapesOfTheFiguresAndObjects) {
    for (const char* name :
         {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9"}) {
        const auto& p = help().get<Picture>(name);
        // Each picture must have loaded something, and the bitmap must fit its control in both
        // directions.
        EXPECT_GT(p.Bitmap.width(), 0) << name;
        EXPECT_LE(p.Bitmap.width(), p.Width()) << name;
        EXPECT_LE(p.Bitmap.height(), p.Height()) << name;
    }
    // These three are compared pixel for pixel with the named art; the other pictures are checked
    // for size only.
    EXPECT_EQ(help().get<Picture>("Image2").Bitmap, forms::art("player.updown").pixels);
    EXPECT_EQ(help().get<Picture>("Image3").Bitmap, forms::art("player.sick.updown").pixels);
    EXPECT_EQ(help().get<Picture>("Image9").Bitmap, forms::art("title").pixels);
    expectBounds("Image8", {8, 74, 33, 157});
    expectBounds("Image9", {104, 32, 269, 197});

    // The expected look of one shape. The pen colour and width count only when the pen is not
    // Clear.
    struct ShapeCase {
        const char* name;
        Color fill;
        BrushStyle brush;
        PenStyle pen;
        Color penColour;
        int32_t penWidth;
    };
    for (const ShapeCase& s : {
             ShapeCase{"p63", clYellow, BrushStyle::Solid, PenStyle::Solid, clYellow, 1},
             ShapeCase{"Shape1", clBlue, BrushStyle::Solid, PenStyle::Clear, clBlack, 1},
             ShapeCase{"Shape2", 33023, BrushStyle::DiagCross, PenStyle::Solid, clLime, 3},
             ShapeCase{"Shape3", clBlue, BrushStyle::Solid, PenStyle::Solid, clLime, 3},
             ShapeCase{"Shape6", clBlue, BrushStyle::Solid, PenStyle::Solid, clLime, 3},
             ShapeCase{"Shape7", clRed, BrushStyle::Solid, PenStyle::Solid, clBlack, 1},
             ShapeCase{"Shape8", clBlack, BrushStyle::Solid, PenStyle::Solid, clWhite, 2},
             ShapeCase{"Shape4", clBlue, BrushStyle::Solid, PenStyle::Clear, clBlack, 1},
             ShapeCase{"Shape5", clBlack, BrushStyle::Solid, PenStyle::Solid, clBlack, 1},
         }) {
        const auto& shape = help().get<Shape>(s.name);
        EXPECT_EQ(shape.BrushColor(), s.fill) << s.name;
        EXPECT_EQ(shape.Brush, s.brush) << s.name;
        EXPECT_EQ(shape.Pen, s.pen) << s.name;
        // A clear pen draws no outline, so the colour and width given for Shape1 and Shape4 are
        // mere fillers and are not compared.
        if (s.pen == PenStyle::Clear) continue;
        EXPECT_EQ(shape.PenColor, s.penColour) << s.name;
        EXPECT_EQ(shape.PenWidth, s.penWidth) << s.name;
    }
    // The title picture's covers lie on it, so they come after it.
    const auto& controls = help().controls();
    // Finds a control's place in the form's list by its address. A smaller iterator means an
    // earlier place, which is how the stacking order is compared below.
    auto at = [&](const char* n) { return std::find(controls.begin(), controls.end(), &control(n)); };
    EXPECT_LT(at("Image9"), at("Shape4"));
    EXPECT_LT(at("Image9"), at("Shape5"));
    EXPECT_LT(at("Shape6"), at("Shape7"));
}

TEST_F(Help, TheSampleBlinksFromCreationShownOrNot) {
    // The window is never opened in this test, so every change seen here comes from the timer
    // running on a hidden form.
    const Shape& sample = *help().Shape7;
    EXPECT_TRUE(sample.Visible());
    EXPECT_EQ(help().Timer1->Interval(), 200);
    // One millisecond before the first tick nothing may have changed; the next millisecond brings
    // the flip.
    advance(199);
    EXPECT_TRUE(sample.Visible());
    advance(1);
    EXPECT_FALSE(sample.Visible());
    advance(200);
    EXPECT_TRUE(sample.Visible());
    // From 400 ms to 1400 ms there are five ticks, an odd number, so the visible sample ends up
    // hidden.
    advance(1000);
    EXPECT_FALSE(sample.Visible());
}

TEST_F(Help, PageAndBlinkPhaseSurviveHiding) {
    skipIntro();
    newGame();
    game().Info1Click();
    // Index 2 is TabSheet4, a page other than the one shown on first opening, so a reset to that
    // page would be noticed at the end.
    help().PageControl1->ActivePage = help().PageControl1->Pages[2];
    // Each step of 200 ms spans one tick. The first flip hides the sample, the second shows it
    // while the window is hidden, and the third hides it again before the window reopens.
    advance(200);
    help().Button1Click();
    EXPECT_FALSE(help().Visible());
    advance(200);  // the sample goes on blinking while hidden
    EXPECT_TRUE(help().Shape7->Visible());
    advance(200);
    game().Info1Click();
    EXPECT_EQ(help().PageControl1->ActivePage->Name(), "TabSheet4");
    // Reopening must leave the phase alone: a sample made visible again on show would fail here.
    EXPECT_FALSE(help().Shape7->Visible());
}

TEST_F(Help, TheCreditAndTheLinkToTheHomePage) {
    const auto& credit = help().get<Label>("Label9");
    // The wording of the credit is left open; only its presence and its font are fixed.
    EXPECT_FALSE(credit.Caption().empty());
    EXPECT_EQ(credit.LabelFont.Colour, clAqua);
    EXPECT_TRUE(credit.LabelFont.Italic);
    EXPECT_EQ(credit.LabelFont.Height, -13);
    const Label& link = *help().Label34;
    // The caption and the address opened below are held to the same constant, so the text shown
    // cannot drift from the target.
    EXPECT_EQ(link.Caption(), TForm2::HomePage);
    EXPECT_EQ(link.LabelFont.Colour, clYellow);
    EXPECT_TRUE(link.LabelFont.Underline);
    expectBounds("Label34", {106, 255, 271, 268});
    EXPECT_EQ(link.Parent()->Name(), "TabSheet3");
    help().get<Label>("Label34").click();
    // Comparing the whole list shows that one click opens exactly one address.
    EXPECT_EQ(host.urls, std::vector<std::string>{std::string(TForm2::HomePage)});
    help().get<Label>("Label9").click();  // only the link opens anything
    EXPECT_EQ(host.urls.size(), 1u);
}

// A click where the link stands reaches it only on its own page: with another page in
// front the click lands on that page and opens nothing, whether it comes by the window's
// pixels or by the link's name.
TEST_F(Help, TheLinkAnswersOnlyOnItsOwnPage) {
    skipIntro();
    game().Info1Click();
    // Taken in window coordinates, as controlAt is given a point on the form. The same centre
    // point is then used for every page.
    const Rect link = help().Label34->boxOnWindow();
    const int32_t x = link.left + link.width() / 2, y = link.top + link.height() / 2;
    for (TabSheet* page : help().PageControl1->Pages) {
        help().PageControl1->ActivePage = page;
        // True for one page only, the link's parent; every expectation below turns on it.
        const bool own = page == help().Label34->Parent();
        Control* hit = controlAt(help(), x, y);
        // An assertion rather than an expectation, because the hit control is dereferenced further
        // down.
        ASSERT_NE(hit, nullptr) << page->Caption;
        EXPECT_EQ(hit == help().Label34, own) << page->Caption;
        EXPECT_EQ(help().Label34->showing(), own) << page->Caption;
        // Clicks whatever was found at the point, so on the other pages the click goes to a
        // control that must open nothing.
        hit->click();
        EXPECT_EQ(host.urls.size(), own ? 1u : 0u) << page->Caption;
        // Emptied after each page so that every count starts from zero and the result does not
        // depend on the page order.
        host.urls.clear();
    }
}

}  // namespace
