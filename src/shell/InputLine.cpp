/*
 * Builds the script lines that stand for a player's input, joining verb, names and values with
 * single blanks; component lines read the Owner's name, so the component must have one.
 */
#include "shell/InputLine.h"

#include "script/Quoting.h"
#include "script/Tokens.h"
#include "toolkit/Form.h"

namespace wuselix {

std::string keyLine(bool down, const Form& form, uint16_t key, uint32_t mods) {
    std::string line = (down ? "keydown " : "keyup ") + form.Name() + " " + std::to_string(key);
    // Without modifiers the line ends at the key code, with no trailing blank.
    if (mods) line += " " + script::modifierNames(mods);
    return line;
}

std::string componentLine(std::string_view verb, const Component& c) {
    return std::string(verb) + " " + c.Owner()->Name() + " " + c.Name();
}

std::string formLine(std::string_view verb, const Form& form) {
    return std::string(verb) + " " + form.Name();
}

std::string setLine(const Component& c, std::string_view prop, std::string_view text) {
    return "set " + c.Owner()->Name() + "." + c.Name() + "." + std::string(prop) + " " + script::quoted(text);
}

}  // namespace wuselix
