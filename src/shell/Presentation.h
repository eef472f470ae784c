#pragma once
// Where a drawn window's surface appears in its window and which window pixels a change of
// the surface touches, the same in every shell. A window pixel shows the surface pixel
// under its centre, so a piece repainted alone equals the same pixels repainted whole.
#include <cstdint>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Geometry.h"

namespace wuselix {

class Surface;

// The surface of sw x sh pixels shown in a window of ww x wh (maximised, full screen),
// the same on every platform: scaled by the largest whole factor that fits, so that every
// surface pixel is the same square of window pixels, centred, black around; where even 1
// does not fit, shrunk with its aspect ratio as far as it must be.
Rect fitted(int32_t sw, int32_t sh, int32_t ww, int32_t wh);
// The window pixels that show surface rectangle r inside target t, rounded outwards.
Rect onWindow(const Rect& r, int32_t sw, int32_t sh, const Rect& t);
// The surface row or column shown at window offset i (from the target's edge) when s
// surface pixels span t window pixels.
int32_t sourceOf(int32_t i, int32_t s, int32_t t);
// The surface pixels that window piece p shows, p inside target t.
Rect sourceUnder(const Rect& p, int32_t sw, int32_t sh, const Rect& t);
// Scales pieces of a surface for a platform without a scaler of its own. Its buffers go from
// piece to piece, so that a paint allocates nothing once they have grown.
class PieceScaler {
public:
    // The window pixels of piece p inside target t as they show the surface, row by row: each
    // the surface pixel under its centre. Where to put them is the port's to say.
    const std::vector<Pixel>& scale(const Surface& s, const Rect& t, const Rect& p);

private:
    std::vector<int32_t> columns_;  // the surface column of each window column of the piece
    std::vector<Pixel> pixels_;
};
// The window rectangles that show what changed on the surface since the last call; the
// changes are taken, so the next call sees only newer ones.
std::vector<Rect> takeDamage(Surface& s, const Rect& target);

}  // namespace wuselix
