#pragma once
// The glyph of an OK button: a green check mark left of the caption, 16 x 16 pixels, the
// same on every platform that draws its own buttons.
#include <cstdint>
#include <vector>

namespace wuselix {

constexpr int kOkGlyphSize = 16;
// Row by row from the top: 0xAARRGGBB with premultiplied colour; the corners transparent.
// At a whole factor scale each of its pixels is a square of scale x scale.
std::vector<uint32_t> okGlyphPixels(int scale = 1);

}  // namespace wuselix
