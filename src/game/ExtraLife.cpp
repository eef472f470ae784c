// The extra-life pickup shimmers: one pixel row per tick is copied from one of four
// colourings of the letter, and after each full pass the next colouring follows.
#include "game/TForm1.h"

namespace wuselix {

void TForm1::Timer9Timer() {
    Notiz1->Byte1 = static_cast<uint8_t>(Notiz1->Byte1 + 1);
    if (Notiz1->Byte1 == 16) {
        std::string& s = Notiz1->String1;
        if (s == "LX") s = "LX2";
        else if (s == "LX2") s = "LX3";
        else if (s == "LX3") s = "LX4";
        else if (s == "LX4") s = "LX";
        Notiz1->Byte1 = 1;
    }
    const Surface& from = get<Picture>(Notiz1->String1).Bitmap;
    const int32_t row = Notiz1->Byte1 - 1;
    // Columns 1 to 14 only, straight onto the window, whether the pickup is visible or not.
    const Rect box = L->boxOnWindow();
    Surface& window = *surface();
    for (int32_t x = 1; x <= 14; ++x)
        if (row < box.height() && x < box.width() && from.bounds().contains(x, row))
            window.setPixel(box.left + x, box.top + row, from.pixel(x, row));
}

}  // namespace wuselix
