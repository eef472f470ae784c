// A piece of a surface shown in a device context: every window pixel shows the surface pixel
// under it, wherever the piece lies, stretched or not.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/ShowPixels.h"

using namespace wuselix;

namespace {

// A device context drawing into pixels of its own, top row first.
class Canvas {
public:
    Canvas(int width, int height) : width_(width) {
        const BITMAPINFO info = topDownPicture(width, height);
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    Pixel at(int x, int y) const {
        GdiFlush();
        return bits_[y * width_ + x] & 0xFFFFFF;
    }

private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_ = nullptr;
};

TEST(ShowPixels, EveryPieceShowsItsOwnRows) {
    // 8 x 6, each pixel its own colour from its column and row
    Surface s(8, 6);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x)
            s.fill(Rect::ofSize(x, y, 1, 1), static_cast<Pixel>(y << 16 | x << 8 | 0x40));
    struct Case {
        std::string what;
        Rect source, onWindow;
    };
    const std::vector<Case> cases = {
        {"the bottom-left corner, as the lives label", {0, 4, 3, 6}, {0, 4, 3, 6}},
        {"the top-left corner", {0, 0, 3, 2}, {0, 0, 3, 2}},
        {"the bottom-right corner", {5, 4, 8, 6}, {5, 4, 8, 6}},
        {"the middle", {2, 1, 5, 3}, {2, 1, 5, 3}},
        {"the whole surface", {0, 0, 8, 6}, {0, 0, 8, 6}},
        {"the bottom-left corner twice the size", {0, 4, 3, 6}, {0, 8, 6, 12}},
        {"the middle twice the size", {2, 1, 5, 3}, {4, 2, 10, 6}},
    };
    for (const Case& c : cases) {
        Canvas canvas(16, 12);
        showPixels(canvas.dc(), s, c.source, c.onWindow);
        const int32_t fx = c.onWindow.width() / c.source.width(),
                      fy = c.onWindow.height() / c.source.height();
        for (int32_t y = c.onWindow.top; y < c.onWindow.bottom; ++y)
            for (int32_t x = c.onWindow.left; x < c.onWindow.right; ++x) {
                const int32_t sx = c.source.left + (x - c.onWindow.left) / fx;
                const int32_t sy = c.source.top + (y - c.onWindow.top) / fy;
                ASSERT_EQ(canvas.at(x, y), s.pixel(sx, sy)) << c.what << " at " << x << "," << y;
            }
    }
}

}  // namespace
