// The player tick, the keys and the wall test.
#include "game/SpriteSlot.h"
#include "game/TForm1.h"
#include "support/NumberedName.h"
#include "toolkit/BoxTests.h"
#include "toolkit/Int32.h"
#include "toolkit/Application.h"
#include "toolkit/VirtualKeys.h"

namespace wuselix {

namespace {
constexpr uint16_t kP = 'P';

struct Move {
    int32_t dx, dy;     // direction, multiplied by the step size
    int32_t frame;      // normal frame
    int32_t slowFrame;  // frame while slowed
};
constexpr Move kUpMove{0, -1, 3, 6}, kDownMove{0, 1, 3, 6}, kLeftMove{-1, 0, 5, 7}, kRightMove{1, 0, 4, 8};

// The move of an arrow key; "Schwer" turns every key a quarter turn clockwise.
const Move* moveFor(uint16_t key, bool hard) {
    switch (key) {
    case vk::Up: return hard ? &kRightMove : &kUpMove;
    case vk::Down: return hard ? &kLeftMove : &kDownMove;
    case vk::Left: return hard ? &kUpMove : &kLeftMove;
    case vk::Right: return hard ? &kDownMove : &kRightMove;
    default: return nullptr;
    }
}
}  // namespace

void TForm1::Timer1Timer() {
    SpriteSlot slot(PlayerX, PlayerY, PlayerOldX, PlayerOldY, PlayerUnder, 15, 15);
    Surface& window = *surface();
    slot.restoreAndSave(window, [this] {
        PlayerX = 500;
        PlayerY = 300;
        PlayerFrame = 3;
        PlayerDX = 0;
        PlayerDY = 0;
    });
    slot.draw(window, *ImageList1, PlayerFrame);
    slot.advance();
    PlayerX = wrapAdd(PlayerX, PlayerDX);
    PlayerY = wrapAdd(PlayerY, PlayerDY);
    for (int32_t n = 1; n <= 25; ++n) CheckPlayerWall(NumberedName("g", n));
    for (int32_t n = 1; n <= 4; ++n) CheckPlayerWall(NumberedName("l", n));
    CheckAnchorBonus();
    CheckContacts();
    CheckTeleportPads();
    Button1Click();
}

void TForm1::CheckPlayerWall(std::string_view name) {
    // Only the inner 10 x 10 body counts, so the figure may overlap a wall by 2 pixels.
    if (!InsetMeetsVisible(PlayerX, PlayerY, 3, 12, get<Shape>(name))) return;
    PlayerDX = 0;
    PlayerDY = 0;
    PlayerX = PlayerOldX;
    PlayerY = PlayerOldY;
}

void TForm1::keyDown(uint16_t key, uint32_t shift) { FormKeyUp(key, shift); }

// Bound to key-down, so it also runs for every auto-repeat of a held key.
void TForm1::FormKeyUp(uint16_t key, uint32_t shift) {
    const int32_t step = Slowed == 1 ? 1 : 3;
    if (key == kP) {
        if (!Label2->Visible()) {
            Label2->Show();
            FreezePass(8);
            for (Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7}) t->setEnabled(false);
        } else {
            // The pause key resumes a fixed set, whatever ran before.
            Label2->Hide();
            for (Timer* t : {Timer1, Timer2, Timer6, Timer3}) t->setEnabled(true);
            if (level() >= 2) Timer4->setEnabled(true);
            if (level() >= 3) Timer5->setEnabled(true);
            if (level() == 5) Timer7->setEnabled(true);
        }
    }
    if (const Move* m = moveFor(key, Schwer1->Checked)) {
        PlayerDX = m->dx * step;
        PlayerDY = m->dy * step;
        PlayerFrame = Slowed == 1 ? m->slowFrame : m->frame;
    }
    if (key == vk::Space) {
        PlayerDX = 0;
        PlayerDY = 0;
    }
    if (key == vk::Insert && shift == (ss::Shift | ss::Alt | ss::Ctrl)) {
        FreezePass(10);
        for (int32_t n = 1; n <= 10; ++n) timerNumber(n).setEnabled(false);
        app_.form("Form3")->Show();
    }
}

}  // namespace wuselix
