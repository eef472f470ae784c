/*
 * Runs a small dialog that opens with just a cancel button; a key chord uncovers an input line and
 * an OK button. The text typed there is compared with fixed codes that change the level, the lives
 * or the counting of cheats in the game window. Either button empties the line and hides the
 * dialog, and FormHide then lets the game go on.
 */
#include "windows/TForm3.h"

#include "game/TForm1.h"
#include "toolkit/Application.h"

namespace wuselix {

// Outer 300 x 136 on the classic sizable frame: 4 px borders and a 19 px caption bar.
TForm3::TForm3(Application& app, TForm1& game)
    : Form("Form3", app.scheduler, app.text, 292, 109, false), game_(game) {
    Caption = "Cheat !!!";
    ScreenCenter = true;
    Button1 = &add<Button>("Button1");
    Button1->setBounds(192, 80, 75, 25);
    Button1->Caption = "Abrechen";
    Button1->Cancel = true;
    Button1->OnClick = [this] { Button1Click(); };
    // Button1 holds the focus while Button2 is still hidden, so the chord has to be heard here
    // too.
    Button1->OnKeyUp = [this](uint16_t k, uint32_t s) { Button2KeyUp(k, s); };
    Edit1 = &add<Edit>("Edit1");
    Edit1->setBounds(64, 32, 161, 21);
    Edit1->setVisible(false);
    Button2 = &add<Button>("Button2");
    Button2->setBounds(40, 80, 75, 25);
    Button2->Caption = "OK";
    Button2->Default = true;
    Button2->setVisible(false);
    Button2->OnClick = [this] { Button2Click(); };
    Button2->OnKeyUp = [this](uint16_t k, uint32_t s) { Button2KeyUp(k, s); };
    handler("Button1Click", [this] { Button1Click(); });
    handler("Button2Click", [this] { Button2Click(); });
    handler("FormHide", [this] { FormHide(); });
}

void TForm3::FormShow() { setFocus(Button1); }  // the only control that can take it

void TForm3::Button2KeyUp(uint16_t key, uint32_t shift) {
    // Equality, not a bit test: one more flag in shift, or one of the three missing, rejects the
    // chord.
    if (key != 'C' || shift != (ss::Shift | ss::Alt | ss::Ctrl)) return;
    Edit1->Show();
    Button2->Show();
    // Counts on every chord, even when the line is already open, until CheatCountOff is set.
    if (!game_.CheatCountOff) game_.CheatCount = wrapAdd(game_.CheatCount, 1);
    setFocus(Edit1);
}

void TForm3::Button2Click() {
    // Whole text, exactly: case and blanks matter.
    if (Edit1->Text == "JUMP RIGHT ON TO MORE") game_.NextLevel();
    if (Edit1->Text == "WARP:4BinderQZ") {
        // NextLevel moves on from the level in this tag, so 8 leads to level 9.
        game_.Shape1->Tag = 8;
        game_.NextLevel();
    }
    if (Edit1->Text == "Fuchs:Dachs:Maulwurf") {
        game_.Shape1->Tag = 9;
        game_.NextLevel();
    }
    if (Edit1->Text == "Auftrag Herz+") {
        game_.Leben->Tag = wrapAdd(game_.Leben->Tag, 1);
        game_.showLives();
    }
    if (Edit1->Text == "Bonus:= Bonus + 10") game_.CheatCountOff = true;
    if (Edit1->Text == "Auftrag Herz*") {
        // 3 lives become 6, while 0 stays 0.
        game_.Leben->Tag = wrapMul(game_.Leben->Tag, 2);
        game_.showLives();
    }
    // An unknown or empty text matches no code and simply closes the dialog.
    clearInput();
    Hide();
}

void TForm3::Button1Click() {
    clearInput();
    Hide();
}

void TForm3::clearInput() {
    Edit1->Hide();
    Edit1->Text.clear();
    Button2->Hide();
}

void TForm3::FormHide() {
    // Covers a hide that came from neither button; after a click the line is already empty.
    clearInput();
    game_.ResumePass(10, 100);
}

}  // namespace wuselix
