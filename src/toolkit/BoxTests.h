#pragma once
// The one collision test of the game: boxes that only share an edge line meet.
// Sums wrap in 32 bits, as everywhere in the game's arithmetic.
#include <cstdint>

#include "toolkit/Control.h"
#include "toolkit/Int32.h"

namespace wuselix {

// Box A (ax, ay, aw, ah) meets box B (bx, by, bw, bh); end points included, no visibility.
constexpr bool BoxesMeet(int32_t ax, int32_t ay, int32_t aw, int32_t ah, int32_t bx, int32_t by, int32_t bw,
                         int32_t bh) {
    return bx <= wrapAdd(ax, aw) && ax <= wrapAdd(bx, bw) && by <= wrapAdd(ay, ah) && ay <= wrapAdd(by, bh);
}

// The box at (x, y) of w x h meets the visible object.
inline bool BoxMeetsShape(int32_t x, int32_t y, int32_t w, int32_t h, const Control& shape) {
    return shape.Visible() && BoxesMeet(x, y, w, h, shape.Left(), shape.Top(), shape.Width(), shape.Height());
}

// An actor at (x, y) whose body spans x+near .. x+far on both axes meets the box (l, t, w, h):
// x + far >= l, x + near <= l + w, and the same for y.
constexpr bool InsetMeets(int32_t x, int32_t y, int32_t nearM, int32_t farM, int32_t l, int32_t t, int32_t w,
                          int32_t h) {
    return wrapAdd(x, farM) >= l && wrapAdd(x, nearM) <= wrapAdd(l, w) && wrapAdd(y, farM) >= t &&
        wrapAdd(y, nearM) <= wrapAdd(t, h);
}

// The same against a control, counted only while it is visible.
inline bool InsetMeetsVisible(int32_t x, int32_t y, int32_t nearM, int32_t farM, const Control& c) {
    return c.Visible() && InsetMeets(x, y, nearM, farM, c.Left(), c.Top(), c.Width(), c.Height());
}

}  // namespace wuselix
