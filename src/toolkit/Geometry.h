#pragma once
#include <algorithm>
#include <cstdint>

#include "toolkit/Int32.h"

namespace wuselix {

// A half-open pixel rectangle: x from left to right-1, y from top to bottom-1. Its edges
// and sizes are game arithmetic: a box placed near the end of the number range wraps.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect ofSize(int32_t x, int32_t y, int32_t w, int32_t h) {
        return {x, y, wrapAdd(x, w), wrapAdd(y, h)};
    }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr int32_t width() const { return wrapSub(right, left); }
    constexpr int32_t height() const { return wrapSub(bottom, top); }
    constexpr Rect intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    constexpr bool intersects(const Rect& o) const { return !intersect(o).empty(); }
    constexpr bool contains(int32_t x, int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace wuselix
