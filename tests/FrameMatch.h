#pragma once
// Which frames of an image list are drawn on a surface at a place: a frame counts when
// every pixel it draws is there. Tells the poses of a sprite apart without knowing its art.
#include <cstdint>
#include <vector>

#include "toolkit/ImageList.h"
#include "toolkit/Surface.h"

namespace wuselix::test {

inline std::vector<int32_t> framesDrawnAt(const ImageList& frames, const Surface& window, int32_t x,
                                          int32_t y) {
    std::vector<int32_t> found;
    for (int32_t i = 0; i < frames.Count(); ++i) {
        // A pixel the frame draws comes out the same on any background.
        Surface onRed(frames.Width(), frames.Height(), 0xFF0000);
        Surface onGreen(frames.Width(), frames.Height(), 0x00FF00);
        frames.draw(onRed, i, 0, 0);
        frames.draw(onGreen, i, 0, 0);
        bool all = true;
        for (int32_t fy = 0; fy < frames.Height() && all; ++fy)
            for (int32_t fx = 0; fx < frames.Width() && all; ++fx)
                if (onRed.pixel(fx, fy) == onGreen.pixel(fx, fy))
                    all = window.pixel(x + fx, y + fy) == onRed.pixel(fx, fy);
        if (all) found.push_back(i);
    }
    return found;
}

}  // namespace wuselix::test
