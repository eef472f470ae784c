/*
 * Draws and measures text through the pixel-font routines, giving both the same cell height so
 * that a background box fits the text drawn over it.
 */
#include "support/PixelTextRenderer.h"

#include "forms/PixelFont.h"
#include "toolkit/Surface.h"

namespace wuselix {

namespace {
// The sign of Height is dropped: -13 and 13 both give 13.
int32_t cellHeight(const Font& f) { return f.Height < 0 ? -f.Height : f.Height; }
}  // namespace

void PixelTextRenderer::drawText(Surface& s, const Rect& clip, int32_t x, int32_t y,
                                 std::string_view text, const Font& font,
                                 std::optional<uint32_t> background) {
    // Filled before the glyphs, which it would otherwise cover.
    if (background)
        s.fill(Rect::ofSize(x, y, textWidth(text, font), cellHeight(font)).intersect(clip), *background);
    forms::drawPixelText(s, clip, x, y, text, cellHeight(font), toPixel(font.Colour), font.Italic);
}

int32_t PixelTextRenderer::textWidth(std::string_view text, const Font& font) {
    return forms::pixelTextWidth(text, cellHeight(font));
}

}  // namespace wuselix
