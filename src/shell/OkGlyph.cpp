#include "shell/OkGlyph.h"

#include <algorithm>
#include <cmath>

namespace wuselix {

namespace {
struct Point {
    double x, y;
};

// How far the pixel centre p lies from the stroke a-b.
double distance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
}  // namespace

std::vector<uint32_t> okGlyphPixels(int scale) {
    // Two strokes 2.6 px wide in dark green, edges smoothed over a pixel.
    const Point tick[] = {{2.5, 8.5}, {6.0, 12.0}, {13.5, 3.5}};
    const double halfWidth = 1.3;
    const int size = kOkGlyphSize * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Point centre{x / scale + 0.5, y / scale + 0.5};
            const double d = std::min(distance(centre, tick[0], tick[1]), distance(centre, tick[1], tick[2]));
            const double cover = std::clamp(halfWidth + 0.5 - d, 0.0, 1.0);
            const auto alpha = static_cast<uint32_t>(std::lround(cover * 255));
            const auto green = static_cast<uint32_t>(std::lround(cover * 128));
            pixels[static_cast<size_t>(y * size + x)] = alpha << 24 | green << 8;
        }
    return pixels;
}

}  // namespace wuselix
