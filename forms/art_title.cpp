// The title picture: the name in pixel letters, two walls of the maze with Wuselix, the
// energy points and a saucer between them, and "Start" on the lower wall.
#include <string_view>
#include <vector>

#include "forms/ArtKit.h"
#include "forms/ArtParts.h"
#include "forms/PixelFont.h"

namespace wuselix::forms {

namespace {

constexpr Pixel kBlue = 0x0000FF, kLime = 0x00FF00, kPoint = 0xFFFF00;

struct Lettering {
    Art shape;             // the letters as one shape, enlarged
    std::vector<int> left;  // where each letter starts
};

// The text's glyphs side by side, each trimmed to its inked columns, one glyph column apart,
// every font pixel a scale x scale block.
Lettering letterShapes(std::u32string_view text, int scale) {
    struct Span {
        Glyph g;
        int first, last;
    };
    std::vector<Span> spans;
    int columns = 0;
    for (const char32_t c : text) {
        const Glyph g = pixelGlyph(c);
        int first = 5, last = -1;
        for (const uint8_t row : g)
            for (int col = 0; col < 5; ++col)
                if (row & (0x10 >> col)) first = std::min(first, col), last = std::max(last, col);
        spans.push_back({g, first, last});
        columns += (last - first + 1) + (spans.size() > 1 ? 1 : 0);
    }
    Lettering out{blankArt(columns * scale, 7 * scale), {}};
    int col0 = 0;
    for (const Span& s : spans) {
        out.left.push_back(col0 * scale);
        for (int row = 0; row < 7; ++row)
            for (int col = s.first; col <= s.last; ++col)
                if (s.g[static_cast<size_t>(row)] & (0x10 >> col))
                    fillRect(out.shape, (col0 + col - s.first) * scale, row * scale,
                             (col0 + col - s.first + 1) * scale, (row + 1) * scale, 0xFFFFFF);
        col0 += s.last - s.first + 2;
    }
    return out;
}

// Draws a lettering shape at (x, y): a drop shadow `drop` pixels down and right, a dark rim
// around the letters and the letters filled with one tone per band of rows, lightest at the top.
void drawLettering(Art& dst, const Art& shape, int x, int y, const std::vector<Pixel>& bands,
                   Pixel rim, Pixel shadow, int drop) {
    const int w = shape.pixels.width(), h = shape.pixels.height();
    const auto near = [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isDrawn(shape, px + dx, py + dy)) return true;
        return false;
    };
    for (int py = -1; py <= h + drop; ++py)
        for (int px = -1; px <= w + drop; ++px)
            if (near(px - drop, py - drop)) plot(dst, x + px, y + py, shadow);
    for (int py = -1; py <= h; ++py)
        for (int px = -1; px <= w; ++px)
            if (near(px, py)) plot(dst, x + px, y + py, rim);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (isDrawn(shape, px, py))
                plot(dst, x + px, y + py, bands[static_cast<size_t>(py) * bands.size() / static_cast<size_t>(h)]);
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
    Lettering name = letterShapes(U"Wuselix", 4);
    const int nameX = (165 - name.shape.pixels.width()) / 2, nameY = 18;
    const int iLeft = name.left[5];
    fillRect(name.shape, iLeft, 0, iLeft + 12, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = iLeft; x < iLeft + 12; ++x) name.shape.mask[static_cast<size_t>(y * name.shape.pixels.width() + x)] = 0;
    drawLettering(a, name.shape, nameX, nameY,
                  {0xFFFFB8, 0xFFFF60, 0xFFF000, 0xFFE000, 0xFFCC00, 0xFFB400, 0xF09400},
                  0x5A2800, 0x902010, 2);
    stamp(a, playerPicture(false, Gaze::Front), nameX + iLeft - 1, nameY - 12);

    // Two walls of the maze; the lower one carries "Start".
    drawWall(a, 0, 58, 165, 83);
    drawWall(a, 0, 125, 165, 150);
    // "Start" sits exactly where the window's clickable "Start" caption is drawn over it.
    drawPixelText(a.pixels, a.pixels.bounds(), 25, 133, "Start", 11, 0x000080, false);
    drawPixelText(a.pixels, a.pixels.bounds(), 24, 132, "Start", 11, 0xFFFF00, false);

    // Between the walls a saucer chases Wuselix, who eats his way along a row of points.
    stamp(a, saucerPicture(Gaze::Right), 12, 96);
    drawBigFace(a, 56.0, 104.0, 12.5);
    for (int x = 82; x < 160; x += 16) fillRect(a, x, 102, x + 5, 107, kPoint);
    return a;
}

}  // namespace wuselix::forms
