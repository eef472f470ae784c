/*
 * Paints a bitmap by going over the visible window pixels and looking up the source pixel for
 * each, so that clipping and scaling need no intermediate copy.
 */
#include "toolkit/Picture.h"

namespace wuselix {

std::optional<Value> Picture::getProperty(std::string_view prop) const {
    if (prop == "Transparent") return Value{Transparent};
    return Control::getProperty(prop);
}

void Picture::paint(Surface& s, const Rect& clip, TextRenderer&) const {
    if (Bitmap.width() == 0 || Bitmap.height() == 0) return;
    const Rect box = boxOnWindow();
    const Rect c = box.intersect(clip).intersect(s.bounds());
    if (c.empty()) return;
    const Pixel key = Bitmap.pixel(0, Bitmap.height() - 1);
    const int64_t bw = Bitmap.width(), bh = Bitmap.height();
    // The box's own extent: a box that wraps past the end of the range is still this wide.
    const int64_t boxW = int64_t{box.right} - box.left, boxH = int64_t{box.bottom} - box.top;
    for (int32_t y = c.top; y < c.bottom; ++y) {
        for (int32_t x = c.left; x < c.right; ++x) {
            int64_t sx = int64_t{x} - box.left, sy = int64_t{y} - box.top;
            if (Stretch) {
                // A bitmap 4 pixels wide in a box of 8 gives the source columns 0, 0, 1, 1, 2, 2,
                // 3, 3.
                sx = sx * bw / boxW;
                sy = sy * bh / boxH;
            }
            // Without Stretch the box may be larger than the bitmap; the rest of it keeps its
            // background.
            if (sx >= bw || sy >= bh) continue;
            const Pixel p = Bitmap.pixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
            if (Transparent && p == key) continue;
            s.setPixel(x, y, p);
        }
    }
}

}  // namespace wuselix
