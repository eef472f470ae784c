#pragma once
// The rectangles of a surface that changed since it was last shown. Boxes that overlap
// or nearly touch are merged, so a figure's old and new place become one rectangle; past
// a handful of separate rectangles everything becomes one bounding box.
#include <vector>

#include "toolkit/Geometry.h"

namespace wuselix {

class Damage {
public:
    // Room for every rectangle is taken here, so recording a change never allocates.
    Damage() { rects_.reserve(kMaxRects + 1); }
    Damage(const Damage&) = delete;
    Damage& operator=(const Damage&) = delete;
    Damage(Damage&&) = default;
    Damage& operator=(Damage&&) = default;

    void add(const Rect& r);
    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    void clear() {
        rects_.clear();
        last_ = 0;
    }

    static constexpr size_t kMaxRects = 32;

private:
    std::vector<Rect> rects_;
    size_t last_ = 0;  // the rectangle that took the latest change: per-pixel writes hit it
};

}  // namespace wuselix
