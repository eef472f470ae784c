/*
 * Draws small pictures in memory, keeping two arrays in step: the pixels and a mask saying which
 * of them are drawn. The drawing helpers write through plot(), which clips and sets both, and
 * isDrawn() reads the mask back. Mirroring, flipping and turning share remapped(), which copies
 * colour and mask together into a new picture and leaves the source alone.
 */
#include "forms/ArtKit.h"

#include <stdexcept>
#include <string>

namespace wuselix::forms {

namespace {

// Row-major index into the mask. It checks nothing, so callers must make sure that (x, y) lies
// inside first.
size_t indexOf(const Art& a, int x, int y) {
    return static_cast<size_t>(y) * static_cast<size_t>(a.pixels.width()) + static_cast<size_t>(x);
}

bool inside(const Art& a, int x, int y) { return a.pixels.bounds().contains(x, y); }

Pixel lookUp(Palette palette, char c) {
    for (const auto& [key, colour] : palette)
        if (key == c) return colour;
    throw std::logic_error(std::string("picture grid: no colour for '") + c + "'");
}

// A picture of the given size whose pixel (x, y) is taken from a at from(x, y).
template <typename From>
Art remapped(const Art& a, int width, int height, From from) {
    Art out = blankArt(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Going from output to source fills each output pixel exactly once, so a turn leaves
            // no holes.
            const auto [fx, fy] = from(x, y);
            out.pixels.setPixel(x, y, a.pixels.pixel(fx, fy));
            out.mask[indexOf(out, x, y)] = a.mask[indexOf(a, fx, fy)];
        }
    return out;
}

}  // namespace

Art blankArt(int width, int height) {
    Art a{Surface(width, height, 0), {}};
    a.mask.assign(static_cast<size_t>(a.pixels.width()) * static_cast<size_t>(a.pixels.height()), 0);
    return a;
}

Art gridArt(Grid rows, Palette palette) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width; drawGrid() then holds the other rows to it. An empty grid
    // gives a 0 x 0 picture.
    const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
    Art a = blankArt(width, height);
    drawGrid(a, 0, 0, rows, palette);
    return a;
}

void drawGrid(Art& a, int x, int y, Grid rows, Palette palette) {
    const size_t width = rows.size() == 0 ? 0 : rows.begin()->size();
    int row = y;
    for (std::string_view line : rows) {
        // Rows are checked as they are reached, so those above a bad one are already drawn when
        // this throws.
        if (line.size() != width) throw std::logic_error("picture grid: ragged rows");
        for (size_t col = 0; col < line.size(); ++col)
            if (line[col] != '.') plot(a, x + static_cast<int>(col), row, lookUp(palette, line[col]));
        ++row;
    }
}

void plot(Art& a, int x, int y, Pixel p) {
    // Clipping here lets grids, stamps and rectangles hang over the edge without checks of their
    // own.
    if (!inside(a, x, y)) return;
    a.pixels.setPixel(x, y, p);
    a.mask[indexOf(a, x, y)] = 1;
}

void fillRect(Art& a, int left, int top, int right, int bottom, Pixel p) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) plot(a, x, y, p);
}

// The bounds test must come first, as it guards the mask access.
bool isDrawn(const Art& a, int x, int y) { return inside(a, x, y) && a.mask[indexOf(a, x, y)] != 0; }

void stamp(Art& dst, const Art& src, int x, int y) {
    for (int sy = 0; sy < src.pixels.height(); ++sy)
        for (int sx = 0; sx < src.pixels.width(); ++sx)
            if (isDrawn(src, sx, sy)) plot(dst, x + sx, y + sy, src.pixels.pixel(sx, sy));
}

// Afterwards the whole mask is set, so a shape has to be outlined before this, while its
// surroundings still count as transparent.
void fillBackground(Art& a, Pixel p) {
    for (int y = 0; y < a.pixels.height(); ++y)
        for (int x = 0; x < a.pixels.width(); ++x)
            if (!isDrawn(a, x, y)) plot(a, x, y, p);
}

Art mirrored(const Art& a) {
    const int w = a.pixels.width(), h = a.pixels.height();
    return remapped(a, w, h, [w](int x, int y) { return std::pair{w - 1 - x, y}; });
}

Art flipped(const Art& a) {
    const int w = a.pixels.width(), h = a.pixels.height();
    return remapped(a, w, h, [h](int x, int y) { return std::pair{x, h - 1 - y}; });
}

// Width and height swap: a 10 x 50 picture becomes 50 x 10, and its top-left pixel lands at (49,
// 0), the top right.
Art rotatedClockwise(const Art& a) {
    const int w = a.pixels.width(), h = a.pixels.height();
    // Output column x comes from source row h-1-x, output row y from source column y.
    return remapped(a, h, w, [h](int x, int y) { return std::pair{y, h - 1 - x}; });
}

Pixel litTone(double nx, double ny, const Tones& t) {
    // Light comes from the top left; the shine is a small spot offset towards it.
    const double facing = -(nx * 0.6 + ny * 0.8);
    const double sx = nx + 0.52, sy = ny + 0.56;
    // The spot is centred at (-0.52, -0.56) with a radius of about 0.21. It lies within the light
    // zone, so it has to be tested before it.
    if (sx * sx + sy * sy < 0.045) return t.shine;
    if (facing > 0.35) return t.light;
    // Beyond about 0.88 of the radius the body darkens too, except on the lit side, which has
    // already returned.
    if (facing < -0.45 || nx * nx + ny * ny > 0.78) return t.shadow;
    return t.body;
}

void shadedDisc(Art& a, double cx, double cy, double r, const Tones& t) {
    const auto in = [&](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r;
    };
    for (int y = 0; y < a.pixels.height(); ++y)
        for (int x = 0; x < a.pixels.width(); ++x) {
            if (!in(x, y)) continue;
            // The outline lies within the radius. With centre and radius 7.5, pixel (0, 7) is
            // inside (49 <= 56.25) but (-1, 7) is not (64), so column 0 gets the outline there.
            const bool rim = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            plot(a, x, y, rim ? t.outline : litTone((x + 0.5 - cx) / r, (y + 0.5 - cy) / r, t));
        }
}

// Only pixels already drawn are recoloured, so the shape does not grow and the mask stays the
// same.
void outlineShape(Art& a, Pixel outline, bool edgeCounts) {
    const Art before = a;
    const auto open = [&](int x, int y) {
        return inside(before, x, y) ? !isDrawn(before, x, y) : edgeCounts;
    };
    for (int y = 0; y < a.pixels.height(); ++y)
        for (int x = 0; x < a.pixels.width(); ++x)
            if (isDrawn(before, x, y) &&
                (open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1)))
                plot(a, x, y, outline);
}

}  // namespace wuselix::forms
