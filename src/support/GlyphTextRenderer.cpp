#include "support/GlyphTextRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "toolkit/Surface.h"
#include "toolkit/Utf8.h"

namespace wuselix {

namespace {

// A character no baked face has comes out as a question mark, as do a control character and
// a byte that is no part of a valid UTF-8 sequence.
constexpr uint32_t kUnknown = '?';

template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const Utf8Character c = readUtf8(text);
        visit(c.length ? c.code : kUnknown);
        text.remove_prefix(c.step());
    }
}

const fontdata::Glyph& glyphOf(const fontdata::Strike& strike, uint32_t cp) {
    if (isControlCharacter(cp)) return strike.glyphs[kUnknown];
    if (cp <= 0xFF) return strike.glyphs[cp];
    const fontdata::Extra* end = strike.extras + strike.extraCount;
    const fontdata::Extra* found = std::lower_bound(
        strike.extras, end, cp, [](const fontdata::Extra& e, uint32_t c) { return e.codePoint < c; });
    return found != end && found->codePoint == cp ? found->glyph : strike.glyphs[kUnknown];
}

// Rounds 1/64 px to the nearest pixel, halves upwards: 96 (1.5 px) gives 2, 95 gives 1.
int32_t pixels(int64_t pen64) { return static_cast<int32_t>((pen64 + 32) >> 6); }

// The width text takes, in pixels: its advance, and for a slanted face also what the last
// glyph's top leans out beyond it (the dot of a closing "i"), so that a label sized to its
// text shows every pixel of it, as the platform measures a slanted raster font.
int64_t extentOf(std::string_view text, const fontdata::Strike& strike) {
    int64_t pen = 0, ink = 0;
    forEachCharacter(text, [&](uint32_t c) {
        const fontdata::Glyph& g = glyphOf(strike, c);
        if (g.width > 0) ink = std::max<int64_t>(ink, int64_t{pixels(pen)} + g.left + g.width);
        pen += g.advance;
    });
    return strike.italic ? std::max<int64_t>(pixels(pen), ink) : pixels(pen);
}

// A rectangle given in 64-bit coordinates, clamped into the 32-bit plane.
Rect clampedRect(int64_t x, int64_t y, int64_t w, int64_t h) {
    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    return {clamp(x), clamp(y), clamp(x + w), clamp(y + h)};
}

}  // namespace

const fontdata::Strike& GlyphTextRenderer::strikeFor(const Font& font) {
    const fontdata::Strike* nearest = nullptr;
    auto distance = [&](const fontdata::Strike& s) {
        return std::abs(int64_t{s.height} - font.Height) * 4 + (s.bold != font.Bold) +
            (s.italic != font.Italic);
    };
    for (size_t i = 0; i < fontdata::kStrikeCount; ++i) {
        const fontdata::Strike& s = fontdata::kStrikes[i];
        if (s.name != font.Name) continue;
        if (!nearest || distance(s) < distance(*nearest)) nearest = &s;
    }
    return nearest ? *nearest : fontdata::kStrikes[0];
}

void GlyphTextRenderer::drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text,
                                 const Font& font, std::optional<uint32_t> background) {
    const Rect c = clip.intersect(s.bounds());
    if (c.empty()) return;
    const fontdata::Strike& strike = strikeFor(font);
    const int64_t width = extentOf(text, strike);
    if (background) s.fill(clampedRect(x, y, width, strike.cellHeight).intersect(c), *background);
    const Pixel colour = toPixel(font.Colour);
    auto inside = [&](int64_t px, int64_t py) {
        return px >= c.left && px < c.right && py >= c.top && py < c.bottom;
    };
    int64_t pen = 0;
    forEachCharacter(text, [&](uint32_t ch) {
        const fontdata::Glyph& g = glyphOf(strike, ch);
        const int64_t left = x + int64_t{pixels(pen)} + g.left, top = int64_t{y} + g.top;
        pen += g.advance;
        if (!clampedRect(left, top, g.width, g.height).intersects(c)) return;
        const unsigned char* row = strike.bits + g.offset;
        const int pitch = (g.width + 7) / 8;
        for (int gy = 0; gy < g.height; ++gy, row += pitch)
            for (int gx = 0; gx < g.width; ++gx)
                if (row[gx / 8] & (0x80 >> (gx % 8)) && inside(left + gx, top + gy))
                    s.setPixel(static_cast<int32_t>(left + gx), static_cast<int32_t>(top + gy), colour);
    });
    if (font.Underline)
        s.fill(
            clampedRect(x, int64_t{y} + strike.underlineTop, width, strike.underlineThickness).intersect(c),
            colour);
}

int32_t GlyphTextRenderer::textWidth(std::string_view text, const Font& font) {
    const int64_t w = extentOf(text, strikeFor(font));
    return static_cast<int32_t>(std::min<int64_t>(w, std::numeric_limits<int32_t>::max()));
}

int32_t GlyphTextRenderer::cellHeight(const Font& font) { return strikeFor(font).cellHeight; }

}  // namespace wuselix
