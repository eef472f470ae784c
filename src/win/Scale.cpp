/*
 * Divides the DPI by 96 and drops the remainder, never going below 1: 144 gives 1, 192 gives 2.
 */
#include "win/Scale.h"

#include <algorithm>

namespace wuselix {

int wholeScale(UINT dpi) { return std::max(1, static_cast<int>(dpi / USER_DEFAULT_SCREEN_DPI)); }

int scaleOf(HWND window) { return wholeScale(window ? GetDpiForWindow(window) : GetDpiForSystem()); }

}  // namespace wuselix
