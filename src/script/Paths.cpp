/*
 * Resolves a dotted path from left to right: the part before the first dot picks the run state,
 * the host's records, the score store or a form, and the rest names something inside it. Within a
 * form, the listed properties come first, then the form's fields, then a component with its
 * property. get and set follow the same order, so a value is written to the place it is read from.
 */
#include "script/Paths.h"

#include <limits>

#include "script/SimHost.h"
#include "toolkit/Form.h"
#include "program/Wusel.h"

namespace wuselix::script {

namespace {
struct Split {
    std::string_view head, rest;  // before and after the first dot
};
// "A.B.C" gives head "A" and rest "B.C"; without a dot the rest is empty. Both parts are views
// into path and are valid only as long as its text is.
Split splitFirst(std::string_view path) {
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) return {path, {}};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// The type of the pointer decides how the field is read. Without its own branch a bool would come
// out as the number 0 or 1. A surface reads only as whether it exists.
std::optional<Value> readField(const FieldRef& ref) {
    return std::visit(
        [](auto* p) -> Value {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>)
                return *p;
            else if constexpr (std::is_same_v<T, bool>)
                return *p;
            else if constexpr (std::is_same_v<T, std::unique_ptr<Surface>>)
                return bool(*p);
            else
                return int64_t{*p};
        },
        ref);
}

bool writeField(const FieldRef& ref, const Value& v) {
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>)
                return valueAs(v, *p);
            else if constexpr (std::is_same_v<T, bool>)
                return valueAs(v, *p);
            else if constexpr (std::is_same_v<T, std::unique_ptr<Surface>>)
                return false;
            else {
                // The range is tested before the cast, so a number too large for the field is
                // refused: an unsigned 8-bit field would turn down 300 and not store 44.
                auto* n = std::get_if<int64_t>(&v);
                if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
                    return false;
                *p = static_cast<T>(*n);
                return true;
            }
        },
        ref);
}

// These names are tried before fields and components, so one that bears the same name cannot be
// reached by a path.
bool isFormProperty(std::string_view prop) {
    for (std::string_view p : {"Caption", "Visible", "Tag", "ActiveControl", "Left", "Top", "Width", "Height",
                               "ClientWidth", "ClientHeight", "Border", "WindowState"})
        if (prop == p) return true;
    // The whole remainder arrives here, so font properties are known by their prefix; otherwise
    // the lookup would go on to a component called Font.
    return prop.starts_with("Font.");
}

std::string joined(const std::vector<std::string>& buttons) {
    std::string text;
    for (const std::string& b : buttons) text += (text.empty() ? "" : ",") + shownCaption(b);
    return text;
}

// Before the first box, Kind is "none" and the texts are empty, so a script can check that no box
// has come up yet. Only an unknown property names nothing.
std::optional<Value> boxProperty(const std::optional<ModalBox>& box, std::string_view prop) {
    if (prop == "Kind") return Value{std::string(box ? kindName(box->kind) : "none")};
    if (prop == "Icon") return Value{std::string(iconName(box ? box->icon : BoxIcon::None))};
    if (prop == "Caption") return Value{box ? box->caption : std::string()};
    if (prop == "Text") return Value{box ? box->text : std::string()};
    if (prop == "Buttons") return Value{box ? joined(box->buttons) : std::string()};
    if (prop == "Default") return Value{box ? box->preset : std::string()};
    return std::nullopt;
}
}  // namespace

bool Paths::ofHost(std::string_view path) {
    const std::string_view head = splitFirst(path).head;
    return head == "Box" || head == "Sound" || path == "App.Url";
}

std::optional<Value> Paths::get(std::string_view path) const {
    // This test lets the branches for the address, boxes and sounds below use host_ without asking
    // again.
    if (ofHost(path) && !host_) return std::nullopt;
    const auto [head, rest] = splitFirst(path);
    if (head == "App") {
        if (rest == "Time") return Value{app_.scheduler.now()};
        if (rest == "Running") return Value{state_.running};
        if (rest == "ExitCode") return Value{int64_t{state_.exitCode}};
        if (rest == "Url") return Value{host_->urls.empty() ? std::string() : host_->urls.back()};
        return std::nullopt;
    }
    if (head == "Box") return boxProperty(host_->lastBox, rest);
    if (head == "Sound") {
        if (rest == "Name") return Value{host_->lastSoundName};
        if (rest == "Flags") return Value{int64_t{host_->lastSoundFlags}};
        if (rest == "Looping") return Value{host_->looping};
        return std::nullopt;
    }
    if (head == "Store") {
        if (rest.empty()) return std::nullopt;
        const ScoreValues values = store_.read();
        const auto found = values.find(rest);
        // An absent entry reads as "none", the same word that makes set erase it, so writing
        // "none" and reading back agree.
        return Value{found == values.end() ? std::string("none") : found->second};
    }
    Form* form = app_.form(head);
    if (!form || rest.empty()) return std::nullopt;
    if (isFormProperty(rest)) return form->getProperty(rest);
    if (auto f = form->fields().find(rest); f != form->fields().end()) return readField(f->second);
    // The second split leaves further dots in the property: "B.Font.Size" asks component B for
    // "Font.Size".
    const auto [name, prop] = splitFirst(rest);
    Component* c = form->find(name);
    if (!c || prop.empty()) return std::nullopt;
    return c->getProperty(prop);
}

bool Paths::set(std::string_view path, const Value& v) const {
    const auto [head, rest] = splitFirst(path);
    if (head == "Store") {
        std::string text;
        // A missing entry name or a value that does not convert to text is refused before the
        // store is touched.
        if (rest.empty() || !valueAs(v, text)) return false;
        // A store that cannot be written makes the command fail.
        const std::string name(rest);
        return !store_.update([&](ScoreValues& values) {
            if (text == "none")
                values.erase(name);
            else
                values[name] = text;
        });
    }
    Form* form = app_.form(head);
    if (!form || rest.empty()) return false;
    if (isFormProperty(rest)) return form->setProperty(rest, v);
    if (auto f = form->fields().find(rest); f != form->fields().end()) return writeField(f->second, v);
    const auto [name, prop] = splitFirst(rest);
    Component* c = form->find(name);
    return c && !prop.empty() && c->setProperty(prop, v);
}

}  // namespace wuselix::script
