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
    for (int32_t y = c.top; y < c.bottom; ++y) {
        for (int32_t x = c.left; x < c.right; ++x) {
            int64_t sx = x - box.left, sy = y - box.top;
            if (Stretch) {
                sx = sx * bw / box.width();
                sy = sy * bh / box.height();
            }
            if (sx >= bw || sy >= bh) continue;
            const Pixel p = Bitmap.pixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
            if (Transparent && p == key) continue;
            s.setPixel(x, y, p);
        }
    }
}

}  // namespace wuselix
