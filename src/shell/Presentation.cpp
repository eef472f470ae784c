/*
 * Maps between a surface's pixels and those of the window showing it, in whole numbers except when
 * the surface must shrink. A target from fitted goes into the other functions: onWindow leads from
 * surface to window and rounds outwards, while sourceOf leads back through pixel centres and
 * serves both sourceUnder and PieceScaler. The target must not be empty where sourceOf is used, as
 * its size is the divisor.
 */
#include "shell/Presentation.h"

#include "toolkit/Surface.h"

namespace wuselix {

Rect fitted(int32_t sw, int32_t sh, int32_t ww, int32_t wh) {
    if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) return {};
    int64_t w = 0, h = 0;
    // 300 x 200 in 1000 x 700 gives factor 3, so 900 x 600 at (50, 50). In 150 x 150 the factor is
    // 0 and the scale 0.5, so 150 x 100 at (0, 25).
    if (const int64_t factor = std::min(ww / sw, wh / sh); factor >= 1) {
        w = sw * factor;
        h = sh * factor;
    } else {
        const double scale = std::min(double(ww) / sw, double(wh) / sh);
        w = int64_t(sw * scale);
        h = int64_t(sh * scale);
    }
    return Rect::ofSize(int32_t((ww - w) / 2), int32_t((wh - h) / 2), int32_t(w), int32_t(h));
}

Rect onWindow(const Rect& r, int32_t sw, int32_t sh, const Rect& t) {
    const int64_t tw = t.width(), th = t.height();
    // Every window pixel whose centre falls on the rectangle, and no seam between two.
    const int64_t left = r.left * tw / sw, right = (r.right * tw + sw - 1) / sw;
    const int64_t top = r.top * th / sh, bottom = (r.bottom * th + sh - 1) / sh;
    return Rect{t.left + int32_t(left), t.top + int32_t(top), t.left + int32_t(right),
                t.top + int32_t(bottom)}
        .intersect(t);
}

int32_t sourceOf(int32_t i, int32_t s, int32_t t) {
    // Doubling both sides keeps the half pixel of the centre in integers: with s = 3 and t = 2,
    // offsets 0 and 1 show 0 and 2.
    return static_cast<int32_t>((int64_t{i} * 2 + 1) * s / (int64_t{t} * 2));
}

Rect sourceUnder(const Rect& p, int32_t sw, int32_t sh, const Rect& t) {
    return Rect{sourceOf(p.left - t.left, sw, t.width()), sourceOf(p.top - t.top, sh, t.height()),
                sourceOf(p.right - 1 - t.left, sw, t.width()) + 1,
                sourceOf(p.bottom - 1 - t.top, sh, t.height()) + 1};
}

// The result is the scaler's own buffer, which the next call overwrites.
const std::vector<Pixel>& PieceScaler::scale(const Surface& s, const Rect& t, const Rect& p) {
    pixels_.resize(static_cast<size_t>(p.width()) * static_cast<size_t>(p.height()));
    columns_.resize(static_cast<size_t>(p.width()));
    // The column lookup is the same for each row, so it is worked out once per piece.
    for (int32_t x = 0; x < p.width(); ++x)
        columns_[static_cast<size_t>(x)] = sourceOf(p.left - t.left + x, s.width(), t.width());
    Pixel* to = pixels_.data();
    for (int32_t y = 0; y < p.height(); ++y) {
        const Pixel* from =
            s.data() + static_cast<size_t>(sourceOf(p.top - t.top + y, s.height(), t.height())) * s.width();
        for (int32_t column : columns_) *to++ = from[column];
    }
    return pixels_;
}

std::vector<Rect> takeDamage(Surface& s, const Rect& target) {
    std::vector<Rect> shown;
    for (const Rect& r : s.changes())
        if (const Rect w = onWindow(r, s.width(), s.height(), target); !w.empty()) shown.push_back(w);
    s.clearChanges();
    return shown;
}

}  // namespace wuselix
