/*
 * Finds the control under a window point by searching from the last control to the first, so the
 * later of two overlapping ones wins.
 */
#include "shell/HitTest.h"

#include "toolkit/Form.h"

namespace wuselix {

Control* controlAt(const Form& form, int32_t x, int32_t y) {
    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->showing() && (*it)->boxOnWindow().contains(x, y)) return *it;
    return nullptr;
}

}  // namespace wuselix
