/*
 * Lays out a table of ten places from constant tables and fills it from the score store whenever
 * the window is shown. The constructor gives the name and score labels of each place names that
 * end in its number, and FormShow finds them again by those names. A stored record holds the
 * player's name, a '}' and the score. Hiding the window lets the game go on.
 */
#include "windows/TForm5.h"

#include <array>

#include "game/TForm1.h"
#include "support/Turbo.h"
#include "toolkit/LabelText.h"
#include "toolkit/Application.h"

namespace wuselix {

namespace {
// One place of the list, with coordinates relative to the panel. The names in name and score must
// keep the pattern FormShow builds, a letter followed by the place.
struct Row {
    const char *place, *placeCaption;
    int32_t placeTop, nameLeft, nameTop, scoreLeft, scoreTop;
    const char *name, *score;
};
// The place numbers sit exactly 16 px apart, but names and scores stray from that by a pixel here
// and there, so the positions are listed and not computed.
constexpr std::array<Row, 10> kRows = {{
    {"Label24", "1", 15, 32, 16, 174, 17, "n1", "P1"},
    {"Label15", "2", 31, 32, 32, 174, 32, "n2", "p2"},
    {"Label16", "3", 47, 32, 47, 174, 48, "n3", "p3"},
    {"Label17", "4", 63, 33, 63, 174, 64, "n4", "p4"},
    {"Label23", "5", 79, 33, 79, 174, 80, "n5", "p5"},
    {"Label22", "6", 95, 34, 96, 175, 95, "n6", "p6"},
    {"Label20", "7", 111, 33, 111, 175, 112, "n7", "p7"},
    {"Label18", "8", 127, 31, 128, 174, 128, "n8", "p8"},
    {"Label19", "9", 143, 32, 143, 174, 143, "n9", "p9"},
    {"Label21", "10", 159, 35, 160, 174, 161, "n10", "p10"},
}};
struct BevelRow {
    const char* name;
    int32_t left, top, width, height;
};
// Also relative to the panel, which is 242 px wide. A left of -103 with a width of 344 ends at
// 241, one pixel inside its right edge.
constexpr std::array<BevelRow, 12> kBevels = {{
    {"Bevel1", 2, 14, 239, 2},
    {"Bevel5", 28, 0, 2, 177},
    {"Bevel12", 169, 0, 2, 177},
    {"Bevel11", -103, 29, 344, 2},
    {"Bevel6", -103, 44, 344, 2},
    {"Bevel7", -103, 59, 344, 2},
    {"Bevel8", -103, 75, 344, 2},
    {"Bevel9", -103, 93, 344, 2},
    {"Bevel2", -103, 124, 344, 2},
    {"Bevel3", -103, 141, 344, 2},
    {"Bevel4", -103, 156, 344, 2},
    {"Bevel10", -95, 108, 344, 2},
}};
// A name ends 2 px before the column line at 169, a score 2 px before the panel's edge.
constexpr int32_t kNameColumnEnd = 167, kScoreColumnEnd = 240;

// Shows a text from the list as stored; the label draws what fits its column, the hint
// shows the whole of it.
void showInColumn(Label& label, std::string_view text) {
    label.Hint = printableText(text);
    label.setCaption(text);
}

}  // namespace

// Outer 281 x 277 on the classic sizable frame: 4 px borders and a 19 px caption bar.
TForm5::TForm5(Application& app, TForm1& game)
    : Form("Form5", app.scheduler, app.text, 273, 250, false), app_(app), game_(game) {
    Caption = "Highscore";
    Left = 192;
    Top = 103;
    auto& panel = add<Frame>("p", FrameStyle::RaisedPanel);
    panel.setBounds(16, 24, 242, 177);
    // The places keep their 14 x 13 box; every other label fits its text.
    auto label = [&](const char* name, const char* caption, int32_t left, int32_t top,
                     bool autoSize) -> Label& {
        auto& l = add<Label>(name, &panel);
        l.setBounds(left, top, 14, 13);
        l.LabelFont = Font{"MS Sans Serif", -11, clBlack};
        l.AutoSize = autoSize;
        l.setCaption(caption);
        return l;
    };
    // label() has already set the caption when the column end becomes known, so it is fitted once
    // more. A name starting at 32 gets 167 - 32 = 135 px, a score starting at 174 gets 66.
    auto column = [](Label& l, int32_t end) {
        l.ColumnEnd = end;
        l.fitCaption();
    };
    label("Label11", "Namen", 80, 2, true);
    label("Label12", "Punkt", 176, 2, true);
    for (const BevelRow& b : kBevels)
        add<Frame>(b.name, FrameStyle::SunkenBevel, &panel).setBounds(b.left, b.top, b.width, b.height);
    // "Niemand" and "0" stay visible for a place until the store has a value for it.
    for (const Row& r : kRows) {
        label(r.place, r.placeCaption, 11, r.placeTop, false);
        column(label(r.name, "Niemand", r.nameLeft, r.nameTop, true), kNameColumnEnd);
        column(label(r.score, "0", r.scoreLeft, r.scoreTop, true), kScoreColumnEnd);
    }
    BitBtn1 = &add<Button>("BitBtn1");
    // The button has no panel as parent, so this is relative to the window: 208 lies 7 px below
    // the panel's bottom edge at 24 + 177 = 201.
    BitBtn1->setBounds(104, 208, 75, 25);
    BitBtn1->Caption = "OK";
    BitBtn1->Kind = Button::BitBtnKind::bkOK;
    BitBtn1->Default = true;
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    handler("BitBtn1Click", [this] { BitBtn1Click(); });
    handler("FormShow", [this] { FormShow(); });
    handler("FormHide", [this] { FormHide(); });
}

void TForm5::FormShow() {
    setFocus(BitBtn1);
    // Read once before the loop, so all ten places come from the same state of the list.
    const ScoreValues values = app_.store.read();
    for (int32_t i = 1; i <= 10; ++i) {
        // The store's keys are the plain numbers "1" to "10"; other keys are not shown.
        const std::string place = std::to_string(i);
        // Places without a value keep whatever their labels showed last.
        const auto found = values.find(place);
        if (found == values.end()) continue;
        // The table has "P1" but "p2" to "p10", so this relies on a lookup that ignores case.
        Label& score = get<Label>("P" + place);
        Label& name = get<Label>("n" + place);
        const std::string& record = found->second;
        showInColumn(score, TextAfterLast(record, '}'));
        // "Anna}120" gives the name "Anna" and the score "120". Without a '}' find returns npos,
        // and substr then yields the whole record as the name.
        showInColumn(name, std::string_view(record).substr(0, record.find('}')));
    }
}

// The same call as in the cheat dialog's FormHide, so the game resumes alike after either window.
void TForm5::FormHide() { game_.ResumePass(10, 100); }

}  // namespace wuselix
