#pragma once
#include <cstdint>
#include <string>

#include "toolkit/Color.h"

namespace wuselix {

// A font as the form designer names it; the text renderer picks the nearest real face.
struct Font {
    std::string Name = "MS Sans Serif";
    // As the designer stores it: negative is the height of the characters, positive the
    // height of the whole cell (characters plus internal leading).
    int32_t Height = -11;
    Color Colour = clBlack;
    bool Italic = false;
    bool Bold = false;
    bool Underline = false;
};

}  // namespace wuselix
