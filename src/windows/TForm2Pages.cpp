// The contents of the help window's four pages, in their designer order (later ones lie on top).
#include <array>

#include "forms/Art.h"
#include "toolkit/Host.h"
#include "toolkit/Picture.h"
#include "windows/TForm2.h"

namespace wuselix {

namespace {

enum Page { Figures, Objects, Keys, About };

struct PictureRow {
    const char* name;
    Page page;
    int32_t left, top, width, height;
    const char* art;
};

// A white "MS Sans Serif" text; width 0 sizes the label to its text.
struct TextRow {
    const char* name;
    Page page;
    int32_t left, top, width, height;
    const char* caption;
};

// One row of the keys page: a key cap ("R" of the symbol font) with an arrow laid over it,
// and its text (width 0: sized to the text).
struct KeyRow {
    const char *cap, *arrow, *arrowChar;
    int32_t capLeft, capTop, arrowLeft, arrowTop, arrowSize;
    TextRow text;
};

constexpr std::array<PictureRow, 9> kPictures = {{
    {"Image2", Figures, 8, 18, 15, 15, "player.updown"},
    {"Image3", Figures, 24, 18, 15, 15, "player.sick.updown"},
    {"Image4", Figures, 8, 50, 15, 15, "enemy.front"},
    {"Image8", Figures, 8, 74, 25, 83, "croc.0"},
    {"Image1", Objects, 8, 58, 13, 20, "lbomb"},
    {"Image5", Objects, 0, 170, 15, 15, "lx1"},
    {"Image6", Objects, 112, 162, 23, 23, "gate"},
    {"Image7", Objects, 136, 170, 15, 15, "key"},
    {"Image9", About, 104, 32, 165, 165, "title"},
}};

constexpr std::array<TextRow, 10> kTexts = {{
    {"Label3", Figures, 48, 15, 385, 20,
     "= Wuselix: Dies ist deine Spielfigur. Beim zweiten Bild ist ihm schlecht."},
    {"Label4", Figures, 32, 47, 369, 28,
     "= Feinde: Sie wollen Wuselix töten. Bei jeder Berührung verliert Wuselix ein Leben. Zum "
     "Glück hat Wuselix 5 Leben."},
    {"Label8", Figures, 40, 112, 329, 49,
     "=Krokodil: Zum Glück ist es recht dumm, leider der aber verliert man bei einer Berühurng "
     "ein Leben."},
    {"Label1", Objects, 15, 27, 385, 20,
     "= Energiepunkte: Wuselix muss sie finden und essen. Manchmal laufen sie davon."},
    {"Label2", Objects, 24, 55, 353, 28,
     "= L-Bombe : Hier wird Wuselix ganz langsam. Im wird auch Schlecht (vermutlich bekommt er "
     "eine Magen-darmgrippe)."},
    {"Label5", Objects, 104, 89, 257, 52,
     "= Diese Wände sind Blokaden aus Energiefeldern. Durch die linken Blockaden kommen die "
     "Feinde, aber Wuselix nicht. Bei den Mittleren ist es genau Umgekehrt. Durch die Rechten "
     "kommt keiner."},
    {"Label6", Objects, 16, 170, 0, 0, "=Extra leben!!!"},
    {"Label7", Objects, 152, 170, 0, 0, "= Tor und Schlüssel"},
    {"Label10", Objects, 64, 205, 337, 49,
     "= BB: Wenn eine Blockade so Blinkt verschwindet sie bald. Die Anzahl der Sekunden in "
     "dennen die Blockade versschwindet wird in der Mitte des Bildschirms angegeben."},
    {"Label33", Keys, 152, 168, 0, 0, "um stehen zu bleiben"},
}};

// "Drücken sie:" leaves five blanks for the first key cap.
// clang-format off
constexpr std::array<KeyRow, 4> kKeys = {{
    {"Label13", "Label12", "3", 101, 14, 101, 26, 11,
     {"Label11", Keys, 40, 24, 209, 233, "Drücken sie:     um nach links zu laufen"}},
    {"Label23", "Label15", "4", 101, 46, 101, 58, 11,
     {"Label22", Keys, 112, 56, 0, 0, " um nach rechts zu laufen"}},
    {"Label26", "Label25", "6", 102, 83, 101, 94, 13,
     {"Label24", Keys, 112, 96, 0, 0, " um nach unten zu laufen"}},
    {"Label30", "Label31", "5", 102, 123, 101, 134, 13,
     {"Label32", Keys, 112, 136, 0, 0, " um nach oben zu laufen"}},
}};
// clang-format on

constexpr int32_t kFontHeight = 11;

}  // namespace

void TForm2::buildPages() {
    PageControl1 = &add<PageControl>("PageControl1");
    PageControl1->setBounds(8, 8, 409, 329);
    std::array<TabSheet*, 4> pages{};
    auto page = [&](Page p, const char* name, const char* caption) {
        auto& sheet = add<TabSheet>(name, PageControl1);
        sheet.setBounds(4, 24, 401, 301);
        sheet.Caption = caption;
        PageControl1->Pages.push_back(&sheet);
        pages[p] = &sheet;
    };
    page(Figures, "TabSheet1", "Figuren");
    page(Objects, "TabSheet2", "Gegenstände");
    page(Keys, "TabSheet4", "Steuerung");
    page(About, "TabSheet3", "Info");
    PageControl1->ActivePage = pages[About];

    auto label = [&](const char* name, Page p, int32_t left, int32_t top, int32_t width, int32_t height,
                     std::string_view caption, Font font) -> Label& {
        auto& l = add<Label>(name, pages[p]);
        l.LabelFont = font;
        l.setCaption(caption);
        if (width == 0) {  // sized to its text
            l.AutoSize = true;
            width = textRenderer().textWidth(caption, font);
            height = textRenderer().cellHeight(font);
        }
        l.setBounds(left, top, width, height);
        return l;
    };
    const Font text{"MS Sans Serif", -kFontHeight, clWhite};
    auto shape = [&](const char* name, Page p, int32_t left, int32_t top, int32_t width, int32_t height,
                     Color fill) -> Shape& {
        auto& s = add<Shape>(name, pages[p]);
        s.setBounds(left, top, width, height);
        s.setBrushColor(fill);
        return s;
    };
    for (const PictureRow& r : kPictures) {
        auto& pic = add<Picture>(r.name, pages[r.page]);
        pic.setBounds(r.left, r.top, r.width, r.height);
        pic.Bitmap = forms::art(r.art).pixels;
    }

    // The objects page: an energy point, the three kinds of wall and the blinking sample.
    Shape& point = shape("p63", Objects, 4, 32, 5, 5, clYellow);
    point.PenColor = clYellow;
    shape("Shape1", Objects, 8, 90, 25, 33, clBlue).Pen = PenStyle::Clear;
    Shape& enemyBarrier = shape("Shape2", Objects, 40, 90, 25, 33, clEnemyBarrier);
    enemyBarrier.Brush = BrushStyle::DiagCross;
    for (Shape* framed : {&enemyBarrier, &shape("Shape3", Objects, 72, 90, 25, 33, clBlue),
                          &shape("Shape6", Objects, 8, 200, 25, 25, clBlue)}) {
        framed->PenColor = clLime;
        framed->PenWidth = 3;
    }
    Shape7 = &shape("Shape7", Objects, 8, 200, 25, 25, clRed);

    auto textLabel = [&](const TextRow& r) {
        Label& l = label(r.name, r.page, r.left, r.top, r.width, r.height, r.caption, text);
        l.WordWrap = !l.AutoSize;
        // A wrapped text grows downwards to show all its lines, as an autosized label does.
        const auto lines = static_cast<int32_t>(l.wrappedLines(textRenderer(), text).size());
        if (l.WordWrap)
            l.setBounds(l.Left(), l.Top(), l.Width(),
                        std::max(l.Height(), lines * textRenderer().cellHeight(text)));
    };
    for (const TextRow& r : kTexts) textLabel(r);

    // The keys page: each arrow glyph is a key cap with an arrow of the symbol font on it.
    for (const KeyRow& r : kKeys) {
        constexpr int32_t kCap = 27;
        label(r.cap, Keys, r.capLeft, r.capTop, kCap, kCap, "R",
              Font{"Marlett", -kCap, clWhite, false, true});
        label(r.arrow, Keys, r.arrowLeft, r.arrowTop, r.arrowSize, r.arrowSize, r.arrowChar,
              Font{"Marlett", -r.arrowSize, clWhite, false, true});
        textLabel(r.text);
    }
    Shape& spaceBar = shape("Shape8", Keys, 80, 168, 65, 17, clBlack);
    spaceBar.PenColor = clWhite;
    spaceBar.PenWidth = 2;

    // The info page: the title picture with its "Start" covered and a gap cut into its upper bar.
    shape("Shape4", About, 108, 161, 65, 17, clBlue).Pen = PenStyle::Clear;
    shape("Shape5", About, 112, 88, 33, 41, clBlack);
    label("Label9", About, 104, 216, 0, 0, "Ein Spiel von Hummelei",
          Font{"MS Sans Serif", -13, clAqua, true});
    Label34 = &label("Label34", About, 106, 255, 165, 13, HomePage,
                     Font{"MS Sans Serif", -kFontHeight, clYellow, false, false, true});
    Label34->OnClick = [this] { Label34Click(); };
}

}  // namespace wuselix
