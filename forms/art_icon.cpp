// The application icon: Wuselix on a blue tile with a lime border, drawn crisp at each size.
#include <algorithm>

#include "forms/ArtKit.h"
#include "forms/ArtParts.h"

namespace wuselix::forms {

namespace {

// A tile with rounded corners filling size x size; its corners stay black.
void drawTile(Art& a, int size) {
    const double radius = size * 0.2, border = std::max(1, size / 16);
    // Inside the tile shrunk by inset: within radius - inset of the tile's inner square.
    const auto inside = [&](double x, double y, double inset) {
        const double lo = radius, hi = size - radius;
        const double cx = std::clamp(x, lo, hi), cy = std::clamp(y, lo, hi);
        const double dx = x - cx, dy = y - cy, r = radius - inset;
        return dx * dx + dy * dy <= r * r;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!inside(px, py, 0)) continue;
            // Lighter blue towards the top for a little depth.
            const Pixel blue = y < size / 3 ? 0x3050FF : y < 2 * size / 3 ? 0x1030F0 : 0x0018C8;
            plot(a, x, y, inside(px, py, border) ? blue : 0x00FF00);
        }
}

}  // namespace

Surface appIcon(int size) {
    Art a = blankArt(size, size);
    drawTile(a, size);
    if (size < 24) {
        shadedDisc(a, size / 2.0, size / 2.0, size * 0.38, kWuselixSkin);
        drawGrid(a, (size - 16) / 2, (size - 16) / 2,
                 {
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "......k..k......",
                     "......k..k......",
                     "................",
                     "................",
                     ".....mmmmmm.....",
                     "......mrrm......",
                     ".......mm.......",
                     "................",
                     "................",
                     "................",
                     "................",
                 },
                 {{'k', 0x201408}, {'m', 0x6A2A00}, {'r', 0xFF5A5A}});
    } else {
        drawBigFace(a, size / 2.0, size / 2.0, size * 0.36);
    }
    return a.pixels;
}

std::vector<uint32_t> appIconWithAlpha(int size) {
    const Surface s = appIcon(size);
    std::vector<uint32_t> argb(s.data(), s.data() + static_cast<size_t>(size) * static_cast<size_t>(size));
    for (uint32_t& p : argb) p = (p & 0xFFFFFF) ? p | 0xFF000000 : 0;
    return argb;
}

}  // namespace wuselix::forms
