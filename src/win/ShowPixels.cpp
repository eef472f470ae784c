/*
 * Copies a piece of a surface to a device context, scaled to a target. showScaled() clips and maps
 * the rectangles, showPixels() does the transfer.
 */
#include "win/ShowPixels.h"

#include "shell/Presentation.h"

namespace wuselix {

BITMAPINFO topDownPicture(int32_t width, int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // a negative height: the top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void showPixels(HDC dc, const Surface& s, const Rect& source, const Rect& onWindow) {
    const BITMAPINFO rows = topDownPicture(s.width(), source.height());
    // Starts at the piece's top row, so the source y below is 0: at width 100 and top 3 that is
    // pixel 300. The left edge is passed as the source x, since the rows keep the surface's full
    // width.
    const Pixel* first = s.data() + static_cast<size_t>(source.top) * static_cast<size_t>(s.width());
    StretchDIBits(dc, onWindow.left, onWindow.top, onWindow.width(), onWindow.height(), source.left, 0,
                  source.width(), source.height(), first, &rows, DIB_RGB_COLORS, SRCCOPY);
}

void showScaled(HDC dc, const Surface& s, const Rect& t, const Rect& p) {
    const Rect in = p.intersect(t);
    if (in.empty()) return;
    const Rect source = sourceUnder(in, s.width(), s.height(), t);
    // The target is worked out from the source piece, not from the clipped rectangle, so both
    // describe the same pixels.
    showPixels(dc, s, source, onWindow(source, s.width(), s.height(), t));
}

}  // namespace wuselix
