#include "win/ShowPixels.h"

namespace wuselix {

void showPixels(HDC dc, const Surface& s, const Rect& source, const Rect& onWindow) {
    BITMAPINFO rows{};
    rows.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    rows.bmiHeader.biWidth = s.width();
    rows.bmiHeader.biHeight = -source.height();  // top row first, as the surface holds them
    rows.bmiHeader.biPlanes = 1;
    rows.bmiHeader.biBitCount = 32;
    rows.bmiHeader.biCompression = BI_RGB;
    const Pixel* first = s.data() + static_cast<size_t>(source.top) * static_cast<size_t>(s.width());
    StretchDIBits(dc, onWindow.left, onWindow.top, onWindow.width(), onWindow.height(), source.left, 0,
                  source.width(), source.height(), first, &rows, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace wuselix
