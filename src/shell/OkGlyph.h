#pragma once
// The glyph of an OK button: a green check mark left of the caption, 16 x 16 pixels, the
// same on every platform that draws its own buttons.
#include <array>
#include <cstdint>

namespace wuselix {

constexpr int kOkGlyphSize = 16;
// Row by row from the top: 0xAARRGGBB with premultiplied colour; the corners transparent.
std::array<uint32_t, kOkGlyphSize * kOkGlyphSize> okGlyphPixels();

}  // namespace wuselix
