#pragma once
// Shows a piece of a surface in a device context, stretched to the window pixels that show
// it. The piece's rows go to the platform as a picture of their own, so that it never
// matters which of its two readings of a top-down picture's source row it takes: counted
// from the bottom, or from the top when an unstretched copy starts at the origin (a piece at
// the bottom-left corner, the lives label, would otherwise show the rows at the top).
#include <windows.h>

#include "toolkit/Geometry.h"
#include "toolkit/Surface.h"

namespace wuselix {

// The platform's description of a picture of 32-bit pixels, top row first, as a surface
// holds them.
BITMAPINFO topDownPicture(int32_t width, int32_t height);

void showPixels(HDC dc, const Surface& s, const Rect& source, const Rect& onWindow);
// Shows what window piece p holds of surface s where target t shows it, scaled as t is.
void showScaled(HDC dc, const Surface& s, const Rect& t, const Rect& p);

}  // namespace wuselix
