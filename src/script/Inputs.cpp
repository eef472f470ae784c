/*
 * Carries out one user action by calling the matching form, control, menu item or handler. Nothing
 * is validated here: optionals and lookups are dereferenced directly, so the command must have
 * passed its verb's check in the interpreter.
 */
#include "script/Inputs.h"

#include "game/TForm1.h"
#include "script/Tokens.h"
#include "toolkit/Form.h"
#include "program/Wusel.h"

namespace wuselix::script {

void applyAction(Wusel& app, const Command& c) {
    const auto& a = c.args;
    const std::string& v = c.verb;
    auto formAt = [&](size_t i) { return app.form(a[i].text); };
    if (v == "keydown" || v == "keyup") {
        const auto key = static_cast<uint16_t>(*number(a[1]));
        const uint32_t mods = a.size() == 3 ? *modifiers(a[2].text) : 0;
        if (v == "keydown")
            formAt(0)->keyDown(key, mods);
        else
            formAt(0)->keyUp(key, mods);
    } else if (v == "click") {
        auto& ctl = dynamic_cast<Control&>(*formAt(0)->find(a[1].text));
        if (ctl.showing() && ctl.Enabled()) ctl.click();  // nobody can click what is not there
    } else if (v == "focus") {
        formAt(0)->setFocus(&dynamic_cast<Control&>(*formAt(0)->find(a[1].text)));
    } else if (v == "menu") {
        dynamic_cast<MenuItem&>(*app.Form1->find(a[0].text)).click();
    } else if (v == "close") {
        formAt(0)->closeBox();
    } else if (v == "help") {
        formAt(0)->helpRequest();
    } else if (v == "call") {
        // Splits at the first dot, so "A.B" means handler B of form A. Without a second argument
        // the handler gets an empty string view, so the optional STRING needs no separate call.
        const size_t dot = a[0].text.find('.');
        const auto& handlers = app.form(a[0].text.substr(0, dot))->handlers();
        handlers.find(std::string_view(a[0].text).substr(dot + 1))
            ->second(a.size() == 2 ? std::string_view(a[1].text) : std::string_view());
    }
}

}  // namespace wuselix::script
