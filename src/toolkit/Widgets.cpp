/*
 * Gives the simple controls their named properties; a name that a control does not handle itself
 * is passed on to Control.
 */
#include "toolkit/Widgets.h"

#include "toolkit/Form.h"

namespace wuselix {

std::optional<Value> Button::getProperty(std::string_view prop) const {
    if (prop == "Caption") return Value{Caption};
    return Control::getProperty(prop);
}

std::optional<Value> Edit::getProperty(std::string_view prop) const {
    if (prop == "Text") return Value{Text};
    return Control::getProperty(prop);
}

bool Edit::setProperty(std::string_view prop, const Value& v) {
    if (prop == "Text") return valueAs(v, Text);
    return Control::setProperty(prop, v);
}

std::optional<Value> TabSheet::getProperty(std::string_view prop) const {
    if (prop == "Caption") return Value{Caption};
    return Control::getProperty(prop);
}

std::optional<Value> PageControl::getProperty(std::string_view prop) const {
    // No active page reads as an empty text.
    if (prop == "ActivePage") return Value{ActivePage ? ActivePage->Name() : std::string()};
    return Control::getProperty(prop);
}

bool PageControl::setProperty(std::string_view prop, const Value& v) {
    std::string name;
    if (prop != "ActivePage" || !valueAs(v, name)) return Control::setProperty(prop, v);
    // The name is looked up in the window, but the result counts only if it is one of this
    // control's own pages.
    for (TabSheet* page : Pages)
        if (Owner()->find(name) == page) {
            ActivePage = page;
            return true;
        }
    // An unknown name, or one that belongs to something else, leaves the active page as it was.
    return false;
}

}  // namespace wuselix
