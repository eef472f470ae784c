#pragma once
#include <functional>
#include <string>

#include "toolkit/Component.h"

namespace wuselix {

// An entry of a window's main menu. Its parent names the submenu it belongs to.
class MenuItem : public Component {
public:
    MenuItem(Form* owner, std::string name, MenuItem* parent, std::string caption,
             std::function<void()> onClick = {})
        : Component(owner, std::move(name)),
          Parent(parent),
          Caption(std::move(caption)),
          OnClick(std::move(onClick)) {}

    MenuItem* Parent;
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    std::function<void()> OnClick;

    void click() {
        if (Enabled && OnClick) OnClick();
    }
    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;
};

}  // namespace wuselix
