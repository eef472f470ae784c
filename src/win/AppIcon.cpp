#include "win/AppIcon.h"

#include <vector>

#include "forms/Art.h"

namespace wuselix {

HICON appIcon(int size) {
    const Surface s = forms::appIcon(size);
    // The drawing uses black only outside the tile: there the icon is transparent.
    std::vector<uint32_t> argb(static_cast<size_t>(s.width()) * static_cast<size_t>(s.height()));
    for (size_t i = 0; i < argb.size(); ++i) {
        const uint32_t p = s.data()[i] & 0xFFFFFF;
        argb[i] = p == 0 ? 0 : p | 0xFF000000;
    }
    HBITMAP color = CreateBitmap(s.width(), s.height(), 1, 32, argb.data());
    // The colour's alpha decides; the mask only has to be there, all shown.
    const std::vector<uint8_t> shown(static_cast<size_t>((s.width() + 15) / 16 * 2 * s.height()), 0);
    HBITMAP mask = CreateBitmap(s.width(), s.height(), 1, 1, shown.data());
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(color);
    DeleteObject(mask);
    return icon;
}

}  // namespace wuselix
