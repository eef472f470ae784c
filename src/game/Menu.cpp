// The game menu: a new game, the difficulty, turbo and the end of the program.
#include "game/TForm1.h"
#include "toolkit/Application.h"

namespace wuselix {

void TForm1::NeuesSpiel1Click() {
    Wuselix->Hide();
    ver->Hide();
    Timer11->setEnabled(false);
    // Every game but the first of the run offers the entry for the game before,
    // even when its end offered it once already.
    if (!firstGamePending()) EnterHighscore();
    L->setLeft(453);
    Punkte->Show();
    Leben->Show();
    Label3->Hide();
    Shape5->Hide();
    Label9->Hide();
    for (Timer* t : {Timer3, Timer6, Timer9, FormT}) t->setEnabled(true);
    p45->setBounds(136, 232, p45->Width(), p45->Height());
    Shape1->Tag = 0;
    NextLevel();
    Refresh();
}

void TForm1::checkDifficulty(MenuItem* item) {
    for (MenuItem* m : {Leicht1, Leicht2, sehrleicht1, Schwer1}) m->Checked = (m == item);
}

void TForm1::Leicht1Click() { checkDifficulty(Leicht1); }
void TForm1::Schwer1Click() { checkDifficulty(Schwer1); }
void TForm1::Leicht2Click() { checkDifficulty(Leicht2); }
void TForm1::sehrleicht1Click() { checkDifficulty(sehrleicht1); }

void TForm1::Turbo1Click() {
    Turbo1->Checked = !Turbo1->Checked;
    // Switching off sets round values; the designer's 60, 99, 102 and 97 ms never come back.
    const int32_t interval = Turbo1->Checked ? 10 : 100;
    for (Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer10, FormT}) t->setInterval(interval);
    Timer6->setInterval(Turbo1->Checked ? 10 : 50);
}

void TForm1::Ende1Click() { FormClose(); }

}  // namespace wuselix
