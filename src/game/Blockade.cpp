// The blinking blockade of level 5 and its fifty-second countdown.
#include "game/TForm1.h"

namespace wuselix {

void TForm1::Timer7Timer() {
    Label1->Tag = wrapSub(Label1->Tag, 1);
    showTag(*Label1, "");
    if (Label1->Tag != 0) return;
    Label1->Hide();
    l2->Hide();
    Timer7->setEnabled(false);
}

void TForm1::Timer8Timer() { l2->setBrushColor(l2->BrushColor() == clRed ? clBlue : clRed); }

}  // namespace wuselix
