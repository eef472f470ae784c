#pragma once
// Which object of a window takes a click: the topmost visible one under the mouse.
#include <cstdint>

#include "toolkit/Geometry.h"

namespace wuselix {

class Control;
class Form;

// The control at window point (x, y), topmost first, shown on the page in front where it
// lies on a page; nullptr where there is none.
Control* controlAt(const Form& form, int32_t x, int32_t y);
// The same for a drawn window whose surface is shown scaled into target (Presentation): the
// click reaches what the window pixel under it shows; nullptr outside the surface.
Control* controlAtShown(const Form& form, const Rect& target, int32_t x, int32_t y);

}  // namespace wuselix
