// Freezing and resuming the game through marks in the timers' Tags. The sets differ from
// trigger to trigger, and players see the differences: they are kept exactly.
#include "game/TForm1.h"
#include "toolkit/Application.h"

namespace wuselix {

namespace {
constexpr int32_t kFrozen = 200;
}

void TForm1::FreezePass(int32_t lastTimer) {
    for (int32_t n = 1; n <= lastTimer; ++n)
        if (Timer& t = timerNumber(n); t.Enabled()) t.Tag = kFrozen;
}

void TForm1::ResumePass(int32_t lastTimer, int32_t value) {
    for (int32_t n = 1; n <= lastTimer; ++n)
        if (Timer& t = timerNumber(n); t.Tag == kFrozen) t.setEnabled(true);
    for (int32_t n = 1; n <= lastTimer; ++n) timerNumber(n).Tag = value;
}

void TForm1::Info1Click() {
    app_.form("Form2")->Show();
    FreezePass(8);
    for (Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7}) t->setEnabled(false);
}

void TForm1::Highscor1Click() {
    FreezePass(10);
    for (int32_t n = 1; n <= 10; ++n) timerNumber(n).setEnabled(false);
    app_.form("Form5")->Show();
}

}  // namespace wuselix
