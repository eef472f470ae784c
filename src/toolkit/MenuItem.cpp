#include "toolkit/MenuItem.h"

namespace wuselix {

std::optional<Value> MenuItem::getProperty(std::string_view prop) const {
    if (prop == "Caption") return Value{Caption};
    if (prop == "Checked") return Value{Checked};
    if (prop == "Enabled") return Value{Enabled};
    return Component::getProperty(prop);
}

bool MenuItem::setProperty(std::string_view prop, const Value& v) {
    if (prop == "Caption") return valueAs(v, Caption);
    if (prop == "Checked") return valueAs(v, Checked);
    if (prop == "Enabled") return valueAs(v, Enabled);
    return Component::setProperty(prop, v);
}

}  // namespace wuselix
