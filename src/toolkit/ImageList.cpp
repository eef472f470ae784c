/*
 * Keeps frames of one common size, each with a mask of one byte per pixel, and draws them by
 * index, leaving the target untouched where the mask is zero.
 */
#include "toolkit/ImageList.h"

namespace wuselix {

void ImageList::add(const Surface& frame, const std::vector<uint8_t>& mask) {
    // The mask starts at zero, so whatever a smaller frame or a short mask does not cover stays
    // transparent.
    Frame f{Surface(width_, height_), std::vector<uint8_t>(static_cast<size_t>(width_) * height_)};
    f.pixels.copyFrom(frame, 0, 0, width_, height_, 0, 0);
    for (int32_t y = 0; y < std::min(height_, frame.height()); ++y)
        for (int32_t x = 0; x < std::min(width_, frame.width()); ++x) {
            // The given mask has rows as wide as its frame, the stored one rows of width_.
            const size_t from = static_cast<size_t>(y) * frame.width() + x;
            if (from < mask.size()) f.mask[static_cast<size_t>(y) * width_ + x] = mask[from];
        }
    frames_.push_back(std::move(f));
}

void ImageList::draw(Surface& s, int32_t i, int32_t x, int32_t y) const {
    if (i < 0 || i >= Count()) return;
    const Frame& f = frames_[static_cast<size_t>(i)];
    const Rect c = Rect::ofSize(x, y, width_, height_).intersect(s.bounds());
    // A frame beyond the 32-bit range wraps to an empty box: it lies off the window anyway.
    if (c.empty()) return;
    for (int32_t yy = c.top; yy < c.bottom; ++yy) {
        // Skips what was clipped off: at x = -3, c.left is 0 and reading starts in column 3.
        const size_t from = static_cast<size_t>(yy - y) * width_ + static_cast<size_t>(c.left - x);
        Pixel* to = s.data() + static_cast<size_t>(yy) * s.width() + c.left;
        for (int32_t i = 0; i < c.width(); ++i)
            if (f.mask[from + i]) to[i] = f.pixels.data()[from + i];
    }
    s.markChanged(c);
}

}  // namespace wuselix
