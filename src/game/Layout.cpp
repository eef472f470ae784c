// The game window as the designer laid it out: every scene object with its design values,
// created in drawing order.
#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "forms/Art.h"
#include "game/TForm1.h"

namespace wuselix {

namespace {

// Builds the game window's objects from tables. Static rows hold position, size, look and start
// values, keyed by object name, and buildLayout walks kLayoutOrder, looks each name up in one
// table after another and creates the matching kind of control. Shapes get their colours through
// styleShape, which turns a Look into brush and pen settings. The lookups compare names exactly,
// capitals included, so a name in the order must be spelled like its row. A row whose name is not
// in kLayoutOrder creates nothing.
enum class Look {
    Wall,           // blue, lime outline of the given width
    WhiteBox,       // white, thin black outline
    BarrierPlain,   // blue, no outline
    BarrierFramed,  // blue, thin black outline
    EnemyBarrier,   // orange cross hatch, lime outline of the given width
    Black,          // black, thin black outline
    Point,          // yellow fill and outline
    Nothing,        // neither fill nor outline
};

struct ShapeRow {
    int32_t left, top, width, height;
    Look look;
    // Read for Wall and EnemyBarrier alone. The 0 in the BarrierPlain rows never reaches PenWidth,
    // because that look clears the pen altogether.
    int32_t pen = 1;
    // Rows that stop before this field start visible; g12 to g25, l1, l2 and l4 pass false and
    // start hidden.
    bool visible = true;
};

// MoveEnemy asks for the walls by number from 1 to 25, so g1 to g25 must stay without gaps, hidden
// ones and the white box g20 included.
const std::map<std::string, ShapeRow>& shapeRows() {
    // Built on the first call and kept until the program ends, so the iterators buildLayout takes
    // from it stay valid.
    static const std::map<std::string, ShapeRow> rows = {
        {"Shape1", {0, 0, 567, 385, Look::Black}},
        {"g1", {104, 136, 25, 137, Look::Wall, 3}},
        {"g2", {240, 128, 25, 65, Look::Wall, 3}},
        {"g3", {168, 216, 233, 25, Look::Wall, 3}},
        {"g4", {280, 240, 25, 97, Look::Wall, 3}},
        {"g5", {48, 360, 401, 25, Look::Wall, 4}},
        {"g6", {544, 48, 25, 289, Look::Wall, 4}},
        {"g7", {471, 360, 97, 25, Look::Wall, 3}},
        {"g8", {472, 0, 97, 25, Look::Wall, 3}},
        {"g9", {48, 0, 401, 25, Look::Wall, 4}},
        {"g10", {0, 0, 25, 25, Look::Wall, 3}},
        {"g11", {0, 48, 25, 289, Look::Wall, 3}},
        {"g12", {296, 168, 65, 25, Look::Wall, 3, false}},
        {"g13", {296, 120, 65, 25, Look::Wall, 3, false}},
        {"g14", {336, 144, 25, 25, Look::Wall, 3, false}},
        {"g15", {265, 128, 33, 25, Look::Wall, 3, false}},
        {"g16", {80, 24, 25, 57, Look::Wall, 3, false}},
        {"g17", {104, 72, 321, 25, Look::Wall, 3, false}},
        {"g18", {360, 168, 65, 25, Look::Wall, 3, false}},
        {"g19", {128, 136, 113, 25, Look::Wall, 3, false}},
        {"g20", {561, 400, 47, 48, Look::WhiteBox, 1, false}},
        {"g21", {248, 272, 97, 25, Look::Wall, 3, false}},
        {"g22", {216, 312, 65, 9, Look::Wall, 2, false}},
        {"g23", {216, 270, 9, 42, Look::Wall, 2, false}},
        {"g24", {224, 270, 33, 9, Look::Wall, 2, false}},
        {"g25", {248, 272, 9, 19, Look::Wall, 2, false}},
        {"Shape15", {0, 360, 25, 25, Look::Wall, 3}},
        {"l1", {24, 240, 81, 25, Look::BarrierPlain, 0, false}},
        {"l2", {24, 24, 25, 25, Look::BarrierPlain, 0, false}},
        {"l3", {400, 96, 25, 73, Look::BarrierFramed}},
        {"l4", {480, 24, 9, 337, Look::BarrierPlain, 0, false}},
        {"f1", {104, 48, 321, 25, Look::EnemyBarrier, 3}},
        {"f2", {424, 56, 25, 257, Look::EnemyBarrier, 3}},
        {"t1", {0, 24, 25, 25, Look::Black}},
        {"t2", {24, 0, 25, 25, Look::Black}},
        {"t3", {448, 0, 25, 25, Look::Black}},
        {"t4", {544, 24, 25, 25, Look::Black}},
        {"t5", {544, 336, 25, 25, Look::Black}},
        {"t6", {448, 360, 25, 25, Look::Black}},
        {"t7", {24, 360, 25, 25, Look::Black}},
        {"t8", {0, 336, 25, 25, Look::Black}},
        {"ver", {0, 0, 569, 393, Look::Black}},
        {"Shape5", {40, 176, 33, 41, Look::Black}},
        {"S1", {0, 0, 25, 385, Look::Nothing}},
        {"S2", {0, 0, 569, 25, Look::Nothing}},
        {"S3", {544, 0, 33, 385, Look::Nothing}},
        {"S4", {0, 360, 569, 25, Look::Nothing}},
    };
    return rows;
}

// Pad name -> destination (Hint) and exit side (Tag).
struct PadRow {
    // Pads are paired both ways: t1 names T4 and t4 names T1. A change to one end needs the same
    // change at the other.
    const char* hint;
    // The value goes with the edge of the field the pad itself lies on: 0 left, 1 top, 2 right, 3
    // bottom. So t2 at (24, 0) has 1 and its partner t7 at (24, 360) has 3.
    int32_t exitSide;
};
const std::map<std::string, PadRow> kPads = {
    {"t1", {"T4", 0}}, {"t2", {"T7", 1}}, {"t3", {"T6", 1}}, {"t4", {"T1", 2}},
    {"t5", {"T8", 2}}, {"t6", {"T3", 3}}, {"t7", {"T2", 3}}, {"t8", {"T5", 0}},
};

// Energy points p1 .. p106 (left, top); p101 .. p106 are hidden at start.
constexpr std::array<std::pair<int32_t, int32_t>, 106> kPoints = {{
    {256, 200}, {241, 200}, {224, 200}, {209, 200}, {192, 200}, {273, 200}, {288, 200}, {305, 200},
    {320, 200}, {337, 200}, {352, 200}, {369, 200}, {288, 184}, {192, 184}, {208, 184}, {224, 184},
    {192, 280}, {208, 296}, {240, 280}, {232, 304}, {256, 296}, {272, 280}, {192, 248}, {209, 248},
    {224, 248}, {241, 248}, {256, 248}, {273, 248}, {192, 264}, {208, 264}, {226, 281}, {240, 264},
    {200, 312}, {272, 264}, {192, 320}, {209, 320}, {224, 320}, {241, 320}, {256, 320}, {273, 320},
    {272, 56},  {168, 296}, {56, 32},   {136, 312}, {136, 232}, {88, 272},  {433, 344}, {48, 48},
    {57, 336},  {192, 336}, {208, 336}, {224, 336}, {240, 336}, {256, 336}, {272, 336}, {192, 352},
    {209, 352}, {224, 352}, {241, 352}, {256, 352}, {273, 352}, {272, 64},  {433, 160}, {312, 248},
    {328, 248}, {344, 248}, {360, 248}, {376, 248}, {56, 56},   {312, 264}, {329, 264}, {344, 264},
    {361, 264}, {376, 264}, {393, 264}, {312, 304}, {328, 304}, {344, 304}, {360, 304}, {376, 304},
    {392, 304}, {312, 320}, {329, 320}, {344, 320}, {361, 320}, {376, 320}, {393, 320}, {312, 336},
    {328, 336}, {344, 336}, {360, 336}, {376, 336}, {392, 336}, {312, 352}, {329, 352}, {344, 352},
    {361, 352}, {376, 352}, {393, 352}, {392, 248}, {240, 104}, {256, 104}, {272, 104}, {288, 104},
    {304, 104}, {320, 104},
}};

// Width and height count only where autoSize is false; TorBlau and Telebim take the size of their
// bitmap instead. SchBlau and SchBlauSym share one art name: CheckContacts hides the first on the
// field and shows the second below it when the key is taken.
struct PictureRow {
    int32_t left, top, width, height;
    const char* art;
    bool transparent, stretch, autoSize, visible;
};
const std::map<std::string, PictureRow> kPictures = {
    {"Image1", {104, 112, 13, 20, "lbomb", true, true, false, true}},
    {"TorBlau", {296, 144, 23, 23, "gate", false, false, true, false}},
    {"SchBlau", {424, 317, 17, 17, "key", false, false, false, false}},
    {"SchBlauSym", {504, 396, 17, 17, "key", false, true, false, false}},
    {"Telebim", {316, 146, 20, 20, "exit", false, false, true, false}},
    {"LX", {464, 136, 15, 15, "lx1", true, false, false, false}},
    {"LX2", {456, 168, 17, 17, "lx2", true, false, false, false}},
    {"LX3", {448, 144, 15, 15, "lx3", true, false, false, false}},
    {"LX4", {448, 184, 15, 15, "lx4", true, false, false, false}},
    {"Wuselix", {200, 120, 165, 165, "title", false, false, false, true}},
};

// The tag is the working number behind a label and the caption merely its text, so the two must
// start equal: Leben has "Leben:5" and 5. Label1 starts at 50, and as Timer7Timer subtracts before
// it tests for 0, the fiftieth tick ends the countdown.
struct LabelRow {
    int32_t left, top, width, height;
    const char* caption;
    Color colour;
    int32_t fontHeight;
    bool italic, transparent, visible;
    int32_t tag;
};
const std::map<std::string, LabelRow> kLabels = {
    {"Label1", {284, 220, 14, 16, "50", clYellow, 13, false, true, false, 50}},
    {"Label2", {224, 221, 39, 16, "Pause", clLime, 13, false, true, false, 0}},
    {"Leben", {0, 384, 115, 37, "Leben:5", clRed, 32, false, false, false, 5}},
    {"Punkte", {144, 384, 126, 37, "Punkte:0", clYellow, 32, false, false, false, 0}},
    {"Label3", {224, 252, 22, 13, "Start", clYellow, 11, false, true, true, 0}},
    {"Label9", {216, 304, 164, 16, "(c) Hummelei - Wuselix", clAqua, 13, true, false, true, 0}},
};

// Drawing order: first drawn first, later objects cover earlier ones.
constexpr std::array kLayoutOrder = {
    "Shape1",  "Image1", "g3",     "p1",    "p6",      "p8",         "p7",      "p10",     "p12",
    "p11",     "p2",     "p3",     "p4",    "p5",      "p13",        "p15",     "p9",      "p14",
    "p16",     "p90",    "p91",    "p92",   "p93",     "p99",        "p98",     "p97",     "p96",
    "p78",     "p79",    "p80",    "p81",   "p87",     "p86",        "p85",     "p84",     "p66",
    "p67",     "p68",    "p75",    "p74",   "p73",     "p72",        "p21",     "p22",     "p64",
    "p65",     "p71",    "p70",    "p28",   "p27",     "p33",        "p34",     "p76",     "p77",
    "p83",     "p82",    "p40",    "p39",   "p54",     "p55",        "p88",     "p89",     "p95",
    "p94",     "p61",    "p60",    "p17",   "p18",     "p19",        "p20",     "p26",     "p25",
    "p24",     "p23",    "p29",    "p30",   "p31",     "p32",        "p38",     "p37",     "p36",
    "p35",     "p50",    "p51",    "p52",   "p53",     "p59",        "p58",     "p57",     "p56",
    "g4",      "p100",   "p42",    "p43",   "p44",     "p45",        "p46",     "p49",     "p48",
    "f2",      "f1",     "p62",    "p41",   "p63",     "p47",        "t1",      "t3",      "t4",
    "t5",      "t6",     "t7",     "t8",    "t2",      "p69",        "TorBlau", "SchBlau", "Telebim",
    "g14",     "g12",    "l1",     "g16",   "g19",     "g15",        "Label1",  "Label2",  "l3",
    "g17",     "g18",    "g13",    "g2",    "g1",      "g6",         "g7",      "g5",      "Shape15",
    "g11",     "g10",    "g9",     "g8",    "l2",      "g21",        "g20",     "l4",      "LX",
    "LX2",     "L",      "LX3",    "LX4",   "g22",     "g23",        "g24",     "g25",     "p101",
    "p102",    "p103",   "p104",   "p105",  "p106",    "SchBlauSym", "S1",      "S4",      "S3",
    "S2",      "ver",    "Punkte", "Leben", "Wuselix", "Shape5",     "Label3",  "Label9",  "Calendar1",
    "Button1",
};

// Meant for a newly created shape. Each look sets only what differs from the defaults and puts
// nothing back, so a shape styled as BarrierPlain would keep its cleared pen if it were styled as
// Wall afterwards.
void styleShape(Shape& s, const ShapeRow& r) {
    s.setBounds(r.left, r.top, r.width, r.height);
    s.setVisible(r.visible);
    switch (r.look) {
    case Look::Wall:
        s.setBrushColor(clBlue);
        s.PenColor = clLime;
        s.PenWidth = r.pen;
        break;
    case Look::WhiteBox: s.setBrushColor(clWhite); break;
    case Look::BarrierPlain:
        s.setBrushColor(clBlue);
        s.Pen = PenStyle::Clear;
        break;
    case Look::BarrierFramed: s.setBrushColor(clBlue); break;
    // Worn by f1 and f2, the two shapes MoveEnemy tests in addition to the numbered walls.
    case Look::EnemyBarrier:
        s.setBrushColor(clEnemyBarrier);
        s.Brush = BrushStyle::DiagCross;
        s.PenColor = clLime;
        s.PenWidth = r.pen;
        break;
    case Look::Black: s.setBrushColor(clBlack); break;
    case Look::Point:
        s.setBrushColor(clYellow);
        s.PenColor = clYellow;
        break;
    // For S1 to S4, the strips along the four edges of the field. They paint nothing, yet their
    // rows leave them visible, which is a separate property from having no fill or outline.
    case Look::Nothing:
        s.Brush = BrushStyle::Clear;
        s.Pen = PenStyle::Clear;
        break;
    }
}

// "p45" -> 45; 0 for any other name.
int32_t pointNumber(std::string_view name) {
    // The small p matters: "Punkte" starts with a capital, gives 0 here and is found among the
    // labels.
    if (name.size() < 2 || name[0] != 'p') return 0;
    int32_t n = 0;
    for (char c : name.substr(1)) {
        // One character that is no digit rejects the whole name, so a number is never read from
        // just the front of it.
        if (c < '0' || c > '9') return 0;
        // For "p106" n goes 1, 10, 106.
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void TForm1::buildLayout() {
    // The order of creation is the stacking order, so moving a name changes what covers what. The
    // black shape ver is as large as the field and comes after the scene, hiding it at the start;
    // Wuselix, Shape5, Label3 and Label9 follow it and stay in view. EndGame shows these five
    // again.
    for (std::string_view nameView : kLayoutOrder) {
        const std::string name(nameView);
        // The range test protects the index into kPoints. A name such as "p107" fails it, matches
        // no table either and ends in the exception below.
        if (const int32_t n = pointNumber(name); n >= 1 && n <= 106) {
            auto& p = add<Shape>(name);
            // Points count from 1 and the array from 0: p45 reads kPoints[44], which is (136,
            // 232). RespawnAfterLostLife and EndGame put p45 back at that place with numbers of
            // their own, so all three must change together.
            const auto [left, top] = kPoints[static_cast<size_t>(n - 1)];
            // The first 100 points start visible. The hidden six belong to the higher targets in
            // Button1Click, which wins at 101 in level 9 and at 106 in level 8.
            styleShape(p, {left, top, 5, 5, Look::Point, 1, n <= 100});
        } else if (auto s = shapeRows().find(name); s != shapeRows().end()) {
            auto& shape = add<Shape>(name);
            styleShape(shape, s->second);
            if (auto pad = kPads.find(name); pad != kPads.end()) {
                // The hint spells its target with a capital, "T4" for the object t4, so it would
                // not match as a key in the tables here.
                shape.Hint = pad->second.hint;
                shape.Tag = pad->second.exitSide;
            }
        } else if (auto pic = kPictures.find(name); pic != kPictures.end()) {
            const PictureRow& r = pic->second;
            auto& p = add<Picture>(name);
            // The bitmap has to be in place before setBounds, which reads its width and height for
            // the autoSize rows.
            p.Bitmap = forms::art(r.art).pixels;
            p.Transparent = r.transparent;
            p.Stretch = r.stretch;
            p.setBounds(r.left, r.top, r.autoSize ? p.Bitmap.width() : r.width,
                        r.autoSize ? p.Bitmap.height() : r.height);
            p.setVisible(r.visible);
        } else if (auto lab = kLabels.find(name); lab != kLabels.end()) {
            const LabelRow& r = lab->second;
            auto& l = add<Label>(name);
            l.setBounds(r.left, r.top, r.width, r.height);
            l.setCaption(r.caption);
            // The table keeps font heights positive and the sign is turned here: 13 becomes -13,
            // which by the Windows convention means the height of the characters without the
            // internal leading.
            l.LabelFont = Font{"MS Sans Serif", -r.fontHeight, r.colour, r.italic};
            l.AutoSize = true;  // "Punkte:1234" must not be cut off
            // Comes after the caption, the font and AutoSize, so that the label is fitted with its
            // final text and type; the width and height from the table are only a starting size.
            l.fitCaption();
            l.Transparent = r.transparent;
            l.BackColor = clBlack;
            l.setVisible(r.visible);
            l.Tag = r.tag;
        } else if (name == "L") {
            // The pickup has no picture of its own. Timer9Timer copies rows 0 to 14 into its box
            // from the bitmaps of LX to LX4, which is why those four exist although they start
            // hidden. The height of 15 matches these 15 rows.
            auto& l = add<PaintBox>(name);
            l.setBounds(453, 168, 15, 15);
            l.setVisible(false);
        } else if (name == "Calendar1") {
            auto& c = add<Control>(name);
            c.setBounds(344, 400, 320, 120);
            c.setVisible(false);
        } else if (name == "Button1") {
            auto& b = add<Button>(name);
            b.setBounds(416, 400, 75, 25);
            b.Caption = "Punktetest!";
            b.setVisible(false);
            // The handler holds the form's address, so it may run only while the form exists.
            b.OnClick = [this] { Button1Click(); };
        } else {
            // Reached when a name is in kLayoutOrder but in no table, for instance after a row was
            // renamed in one place only. It stops the build at once instead of leaving an object
            // out.
            throw std::logic_error("layout names an unknown object " + name);
        }
    }
    // Must follow the loop, which creates Shape1. ShapeRow has no column for a tag, so this one is
    // set by hand.
    get<Shape>("Shape1").Tag = 1;
}

}  // namespace wuselix
