/*
 * Finds the control under a point by walking the form's list from its end, so of overlapping
 * controls the later one wins; controlAtShown first maps a point in the scaled picture back to
 * surface pixels.
 */
#include "shell/HitTest.h"

#include "shell/Presentation.h"
#include "toolkit/Form.h"

namespace wuselix {

Control* controlAt(const Form& form, int32_t x, int32_t y) {
    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->showing() && (*it)->boxOnWindow().contains(x, y)) return *it;
    return nullptr;
}

Control* controlAtShown(const Form& form, const Rect& target, int32_t x, int32_t y) {
    const Surface* s = form.surface();
    if (!s || target.empty() || !target.contains(x, y)) return nullptr;
    return controlAt(form, sourceOf(x - target.left, s->width(), target.width()),
                     sourceOf(y - target.top, s->height(), target.height()));
}

}  // namespace wuselix
