#pragma once
#include <algorithm>
#include <cstdint>

namespace wuselix {

// A half-open pixel rectangle: x from left to right-1, y from top to bottom-1.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Rect ofSize(int32_t x, int32_t y, int32_t w, int32_t h) {
        return {x, y, static_cast<int32_t>(int64_t{x} + w), static_cast<int32_t>(int64_t{y} + h)};
    }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }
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
