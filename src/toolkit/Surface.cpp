/*
 * Draws into a row-by-row pixel array by first cutting each request down to what lies inside the
 * buffers, then writing row spans or single pixels. The drawing operations also pass the touched
 * rectangle to markChanged, which records nothing until trackChanges has created the list. Whoever
 * shows the surface reads changes and then empties it with clearChanges.
 */
#include "toolkit/Surface.h"

namespace wuselix {

// A negative size becomes 0, and pixels_, declared after both sizes, is built from the clamped
// values.
Surface::Surface(int32_t width, int32_t height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Surface& Surface::operator=(const Surface& o) {
    width_ = o.width_;
    height_ = o.height_;
    pixels_ = o.pixels_;
    // The target keeps its own change list, if it has one; any pixel may differ now, so the whole
    // new area is marked.
    markChanged(bounds());
    return *this;
}

void Surface::trackChanges() {
    if (!changes_) changes_ = std::make_unique<Damage>();
}

const std::vector<Rect>& Surface::changes() const {
    static const std::vector<Rect> none;
    return changes_ ? changes_->rects() : none;
}

Pixel Surface::pixel(int32_t x, int32_t y) const {
    if (!bounds().contains(x, y)) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Surface::setPixel(int32_t x, int32_t y, Pixel p) {
    if (!bounds().contains(x, y)) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = p;
    markChanged(Rect{x, y, x + 1, y + 1});
}

void Surface::fill(const Rect& r, Pixel p) {
    const Rect c = r.intersect(bounds());
    if (c.empty()) return;
    for (int32_t y = c.top; y < c.bottom; ++y) {
        Pixel* row = &pixels_[static_cast<size_t>(y) * width_];
        std::fill(row + c.left, row + c.right, p);
    }
    markChanged(c);
}

void Surface::copyFrom(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx,
                       int32_t dy) {
    // Work in 64 bits so that far-off parking positions cannot overflow the offsets.
    const int64_t x0 = std::max<int64_t>({0, -int64_t{sx}, -int64_t{dx}});
    const int64_t y0 = std::max<int64_t>({0, -int64_t{sy}, -int64_t{dy}});
    // x0 up to but not including x1 are the offsets that exist on both sides. With sx = -3, dx =
    // 2, w = 10, a source 20 wide and a target 8 wide, x0 is 3 and x1 is min(10, 23, 6) = 6:
    // source columns 0 to 2 land on 5 to 7.
    const int64_t x1 = std::min<int64_t>({w, int64_t{src.width_} - sx, int64_t{width_} - dx});
    const int64_t y1 = std::min<int64_t>({h, int64_t{src.height_} - sy, int64_t{height_} - dy});
    if (x1 <= x0 || y1 <= y0) return;
    for (int64_t y = y0; y < y1; ++y) {
        const Pixel* from = &src.pixels_[static_cast<size_t>((sy + y) * src.width_ + sx + x0)];
        Pixel* to = &pixels_[static_cast<size_t>((dy + y) * width_ + dx + x0)];
        std::copy(from, from + (x1 - x0), to);
    }
    markChanged(Rect{static_cast<int32_t>(dx + x0), static_cast<int32_t>(dy + y0),
                     static_cast<int32_t>(dx + x1), static_cast<int32_t>(dy + y1)});
}

void Surface::stretchFrom(const Surface& src, const Rect& srcRect, const Rect& dstRect, const Rect& clip) {
    if (srcRect.empty() || dstRect.empty()) return;
    const Rect c = dstRect.intersect(clip).intersect(bounds());
    const int64_t sw = srcRect.width(), sh = srcRect.height();
    const int64_t dw = dstRect.width(), dh = dstRect.height();
    markChanged(c);
    for (int32_t y = c.top; y < c.bottom; ++y) {
        // Offsets count from dstRect, not from the clipped c, so clipping never shifts the
        // picture. Two source rows stretched to four give 0, 0, 1, 1.
        const int64_t syy = srcRect.top + (int64_t{y} - dstRect.top) * sh / dh;
        for (int32_t x = c.left; x < c.right; ++x) {
            const int64_t sxx = srcRect.left + (int64_t{x} - dstRect.left) * sw / dw;
            // srcRect may reach past src; target pixels without a source keep their old value.
            if (src.bounds().contains(static_cast<int32_t>(sxx), static_cast<int32_t>(syy)))
                pixels_[static_cast<size_t>(y) * width_ + x] =
                    src.pixels_[static_cast<size_t>(syy * src.width_ + sxx)];
        }
    }
}

}  // namespace wuselix
