// The title picture: the name in pixel letters, two walls of the maze with Wuselix, the
// energy points and a saucer between them, and "Start" on the lower wall.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/ArtKit.h"
#include "forms/ArtParts.h"
#include "support/GlyphTextRenderer.h"

namespace wuselix::forms {

namespace {

constexpr Pixel kBlue = 0x0000FF, kLime = 0x00FF00, kPoint = 0xFFFF00;

// A word in the windows' bitmap font from its cap line to its baseline, every font pixel a
// scale x scale block. Its i loses its dot, which Wuselix's own face replaces.
struct Lettering {
    Art shape;
    int dotX = 0, stemTop = 0;  // the middle of the i's stem and where the stem begins
};
Lettering letterShape(std::string_view word, int scale) {
    GlyphTextRenderer text;
    const Font font{"MS Sans Serif", -11, clWhite};
    const fontdata::Strike& strike = GlyphTextRenderer::strikeFor(font);
    const int top = strike.glyphs[size_t{'W'}].top, xHeight = strike.glyphs[size_t{'x'}].top;
    const int width = text.textWidth(word, font), height = strike.ascent - top;
    Surface mask(width, height);
    text.drawText(mask, mask.bounds(), 0, -top, word, font);
    Lettering l;
    if (const size_t i = word.find('i'); i != std::string_view::npos) {
        const int left = text.textWidth(word.substr(0, i), font);
        mask.fill(Rect{left, 0, text.textWidth(word.substr(0, i + 1), font), xHeight - top}, 0);
        const fontdata::Glyph& g = strike.glyphs[size_t{'i'}];
        l.dotX = (left + g.left) * scale + g.width * scale / 2;
        l.stemTop = (xHeight - top) * scale;
    }
    l.shape = blankArt(width * scale, height * scale);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (mask.pixel(x, y))
                fillRect(l.shape, x * scale, y * scale, (x + 1) * scale, (y + 1) * scale, 0xFFFFFF);
    return l;
}

// Draws a lettering shape at (x, y): a dark red drop shadow, a dark rim around the letters
// and the letters in bands of yellow, lightest at the top.
void drawLettering(Art& dst, const Art& shape, int x, int y) {
    constexpr Pixel bands[] = {0xFFFFB8, 0xFFFF60, 0xFFF000, 0xFFE000, 0xFFCC00, 0xFFB400, 0xF09400};
    constexpr int drop = 2;
    const int w = shape.pixels.width(), h = shape.pixels.height();
    const auto near = [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isDrawn(shape, px + dx, py + dy)) return true;
        return false;
    };
    for (int py = -1; py <= h + drop; ++py)
        for (int px = -1; px <= w + drop; ++px)
            if (near(px - drop, py - drop)) plot(dst, x + px, y + py, 0x902010);
    for (int py = -1; py <= h; ++py)
        for (int px = -1; px <= w; ++px)
            if (near(px, py)) plot(dst, x + px, y + py, 0x5A2800);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (isDrawn(shape, px, py)) plot(dst, x + px, y + py, bands[py * 7 / h]);
}

// A wall of the maze: blue with a lime border three pixels wide.
void drawWall(Art& a, int left, int top, int right, int bottom) {
    fillRect(a, left, top, right, bottom, kLime);
    fillRect(a, left + 3, top + 3, right - 3, bottom - 3, kBlue);
}

}  // namespace

Art titlePicture() {
    Art a = blankArt(165, 165);
    fillBackground(a, 0x000000);

    // The name, with Wuselix's face as the dot on the i.
    const Lettering name = letterShape("Wuselix", 4);
    const int nameX = (165 - name.shape.pixels.width()) / 2, nameY = 18;
    drawLettering(a, name.shape, nameX, nameY);
    stamp(a, playerPicture(false, Gaze::Front), nameX + name.dotX - 7, nameY + name.stemTop - 17);

    // Two walls of the maze; the lower one carries "Start".
    drawWall(a, 0, 58, 165, 83);
    drawWall(a, 0, 125, 165, 150);
    // "Start" sits exactly where the window's clickable "Start" caption is drawn over it.
    GlyphTextRenderer().drawText(a.pixels, a.pixels.bounds(), 24, 132, "Start",
                                 Font{"MS Sans Serif", -11, clYellow}, std::nullopt);

    // Between the walls a saucer chases Wuselix, who eats his way along a row of points.
    stamp(a, saucerPicture(Gaze::Right), 12, 96);
    drawBigFace(a, 56.0, 104.0, 12.5);
    for (int x = 82; x < 160; x += 16) fillRect(a, x, 102, x + 5, 107, kPoint);
    return a;
}

}  // namespace wuselix::forms
