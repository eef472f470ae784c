#pragma once
// The run-time library's text-to-integer conversion, as stored highscores are read with it:
// leading blanks, an optional sign, decimal digits or a "$" / "0x" hexadecimal number,
// nothing after, and a value inside the signed 32-bit range.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wuselix {

std::optional<int32_t> StrToInt(std::string_view text);

}  // namespace wuselix
