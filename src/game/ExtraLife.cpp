// The extra-life pickup shimmers: one pixel row per tick is copied from one of four
// colourings of the letter, and after each full pass the next colouring follows.
#include "game/TForm1.h"

namespace wuselix {

void TForm1::Timer9Timer() {
    Notiz1->Byte1 = static_cast<uint8_t>(Notiz1->Byte1 + 1);
    if (Notiz1->Byte1 == 16) {
        std::string& s = Notiz1->String1;
        if (s == "LX")
            s = "LX2";
        else if (s == "LX2")
            s = "LX3";
        else if (s == "LX3")
            s = "LX4";
        else if (s == "LX4")
            s = "LX";
        Notiz1->Byte1 = 1;
    }
    // The game only ever names the four letters; a name written by hand that finds no
    // picture paints nothing.
    const auto* from = dynamic_cast<const Picture*>(find(Notiz1->String1));
    if (!from) return;
    const int32_t row = Notiz1->Byte1 - 1;
    const Rect box = L->boxOnWindow();
    // Columns 1 to 14 of the row, straight onto the window, whether the pickup is visible or
    // not; a row outside the letter or a pickup outside the window leaves no pixel.
    surface()->copyFrom(from->Bitmap, 1, row, 14, 1, wrapAdd(box.left, 1), wrapAdd(box.top, row));
}

}  // namespace wuselix
