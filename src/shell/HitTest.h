#pragma once
// Which object of a window takes a click: the topmost visible one under the mouse.
#include <cstdint>

namespace wuselix {

class Control;
class Form;

// The control at window point (x, y), topmost first; nullptr where there is none.
Control* controlAt(const Form& form, int32_t x, int32_t y);

}  // namespace wuselix
