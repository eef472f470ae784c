#include "toolkit/MenuItem.h"

#include "toolkit/Form.h"

namespace wuselix {

std::optional<Value> MenuItem::getProperty(std::string_view prop) const {
    if (prop == "Caption") return Value{Caption};
    if (prop == "Checked") return Value{Checked};
    if (prop == "Enabled") return Value{Enabled};
    // A top-level item is held by the window's menu bar, so by the window.
    if (prop == "Parent" && Owner()) return Value{Parent ? Parent->Name() : Owner()->Name()};
    if (prop == "Index" && Owner()) {
        int64_t index = 0;  // among the items of the same submenu, in creation order
        for (const auto& c : Owner()->components()) {
            if (c.get() == this) return Value{index};
            if (auto* m = dynamic_cast<const MenuItem*>(c.get()); m && m->Parent == Parent) ++index;
        }
    }
    return Component::getProperty(prop);
}

bool MenuItem::setProperty(std::string_view prop, const Value& v) {
    if (prop == "Caption") return valueAs(v, Caption);
    if (prop == "Checked") return valueAs(v, Checked);
    if (prop == "Enabled") return valueAs(v, Enabled);
    return Component::setProperty(prop, v);
}

}  // namespace wuselix
