#pragma once
// Colours are kept as the platform value 0x00BBGGRR, as the form designer stored them;
// surfaces hold pixels as 0x00RRGGBB so every port can show them unchanged.
#include <cstdint>

namespace wuselix {

using Color = uint32_t;  // 0x00BBGGRR
using Pixel = uint32_t;  // 0x00RRGGBB

constexpr Color clBlack = 0x000000;
constexpr Color clRed = 0x0000FF;
constexpr Color clLime = 0x00FF00;
constexpr Color clBlue = 0xFF0000;
constexpr Color clYellow = 0x00FFFF;
constexpr Color clAqua = 0xFFFF00;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clGray = 0x808080;
constexpr Color clBtnFace = 0xC8D0D4;
constexpr Color clEnemyBarrier = 33023;  // orange: red 255, green 128

constexpr Pixel toPixel(Color c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
constexpr Color toColor(Pixel p) { return toPixel(p); }  // the swap is its own inverse

}  // namespace wuselix
