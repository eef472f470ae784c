#pragma once
// Every picture of the game, drawn from source: the figures, the items, the title picture,
// the intro walker and the application icon.
#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/Surface.h"

namespace wuselix::forms {

// A picture with its transparency mask: mask[y*width+x] != 0 where the picture draws.
// Transparent pixels are black in `pixels`, so a picture drawn "transparent by its
// bottom-left pixel" leaves out exactly its background.
struct Art {
    Surface pixels;
    std::vector<uint8_t> mask;
};

// The picture of that name; throws std::out_of_range for an unknown name. Built once, cached.
const Art& art(std::string_view name);

// Every name art() knows, for tests.
std::vector<std::string_view> artNames();

// The application icon drawn at size x size pixels (16 to 256); crisp, not blurry.
Surface appIcon(int size);
// The same row by row as 0xAARRGGBB, transparent around the tile (the drawing uses black
// only there), opaque on it: what every platform's icon file holds.
std::vector<uint32_t> appIconWithAlpha(int size);

}  // namespace wuselix::forms
