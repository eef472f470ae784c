#pragma once
// The platform's virtual-key codes, the key numbers every window's key handlers read
// (and the numbers the script language's keydown/keyup take). Letters and digits are
// their capital ASCII codes, e.g. 'P' (80) pauses and 'C' (67) reveals the cheat console.
#include <cstdint>

namespace wuselix::vk {

constexpr uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
                   Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112,
                   F11 = 122;

}  // namespace wuselix::vk
