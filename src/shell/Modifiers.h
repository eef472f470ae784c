#pragma once
// The modifier set of a key or mouse event as the game reads it, from what a platform
// reports held.
#include <cstdint>

#include "toolkit/Form.h"

namespace wuselix {

struct Held {
    bool shift = false, alt = false, ctrl = false;
    bool left = false, right = false, middle = false;  // mouse buttons
};

constexpr uint32_t shiftState(const Held& h) {
    return (h.shift ? ss::Shift : 0) | (h.alt ? ss::Alt : 0) | (h.ctrl ? ss::Ctrl : 0) |
        (h.left ? ss::Left : 0) | (h.right ? ss::Right : 0) | (h.middle ? ss::Middle : 0);
}

}  // namespace wuselix
