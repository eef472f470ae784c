#pragma once
// A built-in 5 x 7 bitmap font for captions drawn without a real font (the headless runner
// and the tests), and for the pixel letters of the title picture.
#include <array>
#include <cstdint>
#include <string_view>

#include "toolkit/Surface.h"

namespace wuselix::forms {

// One character: seven rows from the top, bit 4 the leftmost of the five columns.
using Glyph = std::array<uint8_t, 7>;

// The glyph of a character: printable ASCII and ä ö ü Ä Ö Ü ß; any other character gets a
// small box.
Glyph pixelGlyph(char32_t c);

// Draws UTF-8 text with its top-left at (x, y), glyph cells scaled to about `height` pixels,
// clipped to clip (half-open) and the surface.
void drawPixelText(Surface& s, const Rect& clip, int x, int y, std::string_view utf8, int height,
                   Pixel color, bool italic);

// Width in pixels that drawPixelText would use.
int pixelTextWidth(std::string_view utf8, int height);

}  // namespace wuselix::forms
