#pragma once
// The game's pixels on a screen of any DPI: each window shows them by one whole factor, the
// largest the DPI holds (2 at 192 DPI, 1 below), so that every pixel stays a crisp square;
// the native controls, their fonts and the boxes follow the same factor.
#include <windows.h>

namespace wuselix {

int wholeScale(UINT dpi);
// The factor of the monitor a window is on; with no window, of the primary screen.
int scaleOf(HWND window);
// The DPI of a whole factor, as the platform's sizing calls take it.
inline UINT dpiOf(int scale) { return static_cast<UINT>(USER_DEFAULT_SCREEN_DPI * scale); }

}  // namespace wuselix
