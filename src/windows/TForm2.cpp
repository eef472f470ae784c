#include "windows/TForm2.h"

#include "game/TForm1.h"
#include "toolkit/Application.h"

namespace wuselix {

TForm2::TForm2(Application& app, TForm1& game)
    : Form("Form2", app.scheduler, app.text, 433, 387, false), app_(app), game_(game) {
    Caption = "Info";
    BackColor = clBlack;
    Border = BorderStyle::ToolWindow;
    ScreenCenter = true;
    buildPages();
    Button1 = &add<Button>("Button1");
    Button1->setBounds(176, 344, 75, 25);
    Button1->Caption = "OK";
    Button1->OnClick = [this] { Button1Click(); };
    // The blockade sample blinks from creation on, shown or not.
    Timer1 = &add<Timer>("Timer1", app.scheduler, 200, [this] { Timer1Timer(); });
    Timer1->setEnabled(true);
    handler("Button1Click", [this] { Button1Click(); });
    handler("FormHelp", [this] { FormHelp(); });
    handler("Timer1Timer", [this] { Timer1Timer(); });
    handler("Label34Click", [this] { Label34Click(); });
}

void TForm2::Button1Click() {
    // Only the player and enemy 1 come back; the marks of the freeze stay.
    game_.Timer1->setEnabled(true);
    game_.Timer2->setEnabled(true);
    Hide();
}

void TForm2::FormHelp() { game_.ResumePass(8, 0); }

void TForm2::Timer1Timer() { Shape7->setVisible(!Shape7->Visible()); }

void TForm2::Label34Click() { app_.host.openUrl(HomePage); }

}  // namespace wuselix
