// What the player's position means each tick: items, the gate, the exit, the L-bomb,
// opponents, lost lives and the end of a game.
#include "game/TForm1.h"
#include "support/Turbo.h"
#include "toolkit/BoxTests.h"
#include "toolkit/Application.h"

namespace wuselix {

bool TForm1::PlayerTouches(const Control& item) const {
    return InsetMeetsVisible(PlayerX, PlayerY, 0, 15, item);
}

// The player's box shrunk by 2 pixels on every side against an opponent's box.
bool TForm1::PlayerTouchesOpponent(int32_t x, int32_t y, int32_t w, int32_t h) const {
    return BoxesMeet(wrapAdd(PlayerX, 2), wrapAdd(PlayerY, 2), 11, 11, x, y, w, h);
}

void TForm1::CheckContacts() {
    int32_t livesAtEntry = Leben->Tag;
    if (PlayerTouches(*SchBlau)) {
        SchBlau->Tag = 100;
        SchBlau->Hide();
        SchBlauSym->Show();
    }
    if (PlayerTouches(*L)) {
        PlayWave(app_.host, "Leben");
        Leben->Tag = wrapAdd(Leben->Tag, 1);
        livesAtEntry = wrapAdd(livesAtEntry, 1);
        showLives();
        L->Hide();
        L->setTop(-600);  // nothing ever brings it back down: one extra life per run
    }
    if (PlayerTouches(*TorBlau) && !keyTaken()) {
        PlayerDX = 0;
        PlayerDY = 0;
        PlayerX = PlayerOldX;
        PlayerY = PlayerOldY;
    }
    if (PlayerTouches(*TorBlau) && keyTaken()) TorBlau->Hide();
    if (PlayerTouches(*Telebim) && keyTaken() && Tag == 100) {
        Timer1->setEnabled(false);
        Timer2->setEnabled(false);
        PlayWave(app_.host, "Bim");
        app_.message("Gewonnen");
        NextLevel();
    }
    if (PlayerTouches(*Image1)) {
        if (OnBomb == 0) {
            PlayerDX = 0;
            PlayerDY = 0;
            PlayerFrame = 6;
        }
        Slowed = 1;
        OnBomb = 1;
    } else {
        if (Slowed == 1) PlayerFrame = 3;
        Slowed = 0;
        OnBomb = 0;
    }
    if (PlayerTouchesOpponent(Enemy1X, Enemy1Y, 15, 15)) {
        Leben->Tag = wrapSub(Leben->Tag, 1);
        showLives();
    }
    if (PlayerTouchesOpponent(CrocX, CrocY, 24, 83)) Leben->Tag = wrapSub(Leben->Tag, 1);
    if (PlayerTouchesOpponent(SweeperX, SweeperY, 10, 50)) Leben->Tag = wrapSub(Leben->Tag, 1);
    if (PlayerTouchesOpponent(Enemy2X, Enemy2Y, 15, 15)) Leben->Tag = wrapSub(Leben->Tag, 1);
    if (Leben->Tag != livesAtEntry) {
        if (Leben->Tag < 1)
            EndGame("Game Over");
        else
            RespawnAfterLostLife();
        // Blank the whole window, which wipes every sprite, and draw the scene again.
        surface()->fill(Rect{-4, -4, ClientWidth() + 4, ClientHeight() + 4}, toPixel(clBlack));
        Refresh();
    }
    showLives();
}

void TForm1::RespawnAfterLostLife() {
    const int32_t level = this->level();
    auto place = [](int32_t& x, int32_t& y, int32_t toX, int32_t toY) {
        x = toX;
        y = toY;
    };
    if (level == 5) {
        place(PlayerX, PlayerY, 40, 200);
        place(Enemy1X, Enemy1Y, 208, 280);
        CrocY = 40;
        place(Enemy2X, Enemy2Y, 240, 320);
    } else if (level == 3 || level == 4 || level >= 6) {
        place(PlayerX, PlayerY, 500, 300);
        place(Enemy1X, Enemy1Y, 100, 100);
        CrocY = 40;
        place(Enemy2X, Enemy2Y, 33, 333);
    } else if (level == 2) {
        place(PlayerX, PlayerY, 500, 300);
        place(Enemy1X, Enemy1Y, 100, 100);
        CrocY = 40;
    } else {
        place(PlayerX, PlayerY, PlayerStartX, PlayerStartY);
        place(Enemy1X, Enemy1Y, Enemy1StartX, Enemy1StartY);
        // Losing a life in level 1 before the bonus moves the anchor off the field for good.
        if (AnchorBonusPending == 1) place(AnchorX, AnchorY, AnchorResetX, AnchorResetY);
    }
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);
    PlayWave(app_.host, "Autsch");
    app_.message("Du hast ein Leben verloren!");
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
    p45->setBounds(136, 232, p45->Width(), p45->Height());
    if (level > 1) Timer4->setEnabled(true);
}

void TForm1::EndGame(std::string_view text) {
    PlayerX = 500;
    PlayerY = 300;
    Enemy1X = 100;
    Enemy1Y = 100;
    // The enemy frames, the runaway point and the sweeper keep running.
    for (int32_t n = 1; n <= 9; ++n) timerNumber(n).setEnabled(false);
    Notiz1->Byte2 = 0;
    p45->setBounds(136, 232, p45->Width(), p45->Height());
    app_.message(text);
    for (Control* c : std::initializer_list<Control*>{Label3, Shape5, Label9, Wuselix, ver}) c->Show();
    Punkte->Hide();
    Leben->Hide();
    EnterHighscore();
}

}  // namespace wuselix
