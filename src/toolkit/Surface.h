#pragma once
// A 32-bit pixel buffer: the drawing surface of a window, a save-under bitmap or a picture.
// Every operation clips to both buffers, so no coordinate can reach outside them.
// A window's surface also records which rectangles changed since it was last shown.
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Damage.h"
#include "toolkit/Geometry.h"

namespace wuselix {

class Surface {
public:
    Surface() = default;
    Surface(int32_t width, int32_t height, Pixel fill = 0);
    // A copy has the pixels only: it is not on screen, so it records no changes.
    Surface(const Surface& o) : width_(o.width_), height_(o.height_), pixels_(o.pixels_) {}
    Surface& operator=(const Surface& o);
    Surface(Surface&&) = default;
    Surface& operator=(Surface&&) = default;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    Pixel pixel(int32_t x, int32_t y) const;  // 0 outside
    void setPixel(int32_t x, int32_t y, Pixel p);
    void fill(const Rect& r, Pixel p);
    void fill(Pixel p) { fill(bounds(), p); }

    // Copies w x h pixels from src at (sx, sy) to this at (dx, dy), one to one.
    // Pixels whose source or destination lies outside its buffer are skipped.
    void copyFrom(const Surface& src, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy);
    // Copies src's rectangle onto dst rectangle here, scaled by nearest neighbour; clipped to clip.
    void stretchFrom(const Surface& src, const Rect& srcRect, const Rect& dstRect, const Rect& clip);

    const Pixel* data() const { return pixels_.data(); }
    // Who writes through this pointer reports the rectangle with markChanged.
    Pixel* data() { return pixels_.data(); }
    bool operator==(const Surface& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }

    // From now on every drawing operation records the rectangle it changed.
    void trackChanges();
    void markChanged(const Rect& r) {
        if (changes_) changes_->add(r.intersect(bounds()));
    }
    // The rectangles changed since the last clearChanges (none when not tracking).
    const std::vector<Rect>& changes() const;
    void clearChanges() {
        if (changes_) changes_->clear();
    }

private:
    int32_t width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    std::unique_ptr<Damage> changes_;
};

}  // namespace wuselix
