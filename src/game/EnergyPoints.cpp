// Eating the energy points, the score, the anchor bonus and the win tests.
#include "game/TForm1.h"
#include "toolkit/BoxTests.h"
#include "toolkit/Application.h"

namespace wuselix {

void TForm1::Button1Click() {
    for (int32_t n = 1; n <= 106; ++n) {
        Shape& p = shapeNamed('P', n);
        if (!InsetMeetsVisible(PlayerX, PlayerY, 0, 15, p)) continue;
        p.Hide();
        Tag = wrapAdd(Tag, 1);
        Punkte->Tag = wrapAdd(Punkte->Tag, 5);
        showTag(*Punkte, "Punkte:");
    }
    // Equalities, not "at least": a counter pushed past its target by leftovers wins nothing.
    if (Tag == 100 && level() != 4 && level() != 8) Win(false);
    if (Tag == 101 && level() == 9) Win(false);
    if (Tag == 106 && level() == 8) Win(true);
}

void TForm1::Win(bool stopSteering) {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    if (stopSteering) {
        Timer3->setEnabled(false);
        Timer4->setEnabled(false);
    }
    app_.message("Gewonnen");
    NextLevel();
}

void TForm1::CheckAnchorBonus() {
    if (!BoxesMeet(PlayerX, PlayerY, 15, 15, AnchorX, AnchorY, 29, 47) || AnchorBonusPending == 0) return;
    Punkte->Tag = wrapAdd(Punkte->Tag, 1);
    showTag(*Punkte, "Punkte:");
    AnchorBonusPending = 0;
}

}  // namespace wuselix
