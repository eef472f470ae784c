#pragma once
// The player's inputs written as lines of the script language, as a recording keeps them.
#include <cstdint>
#include <string>
#include <string_view>

namespace wuselix {

class Component;
class Form;

// keydown FORM CODE [MODS] / keyup FORM CODE [MODS]
std::string keyLine(bool down, const Form& form, uint16_t key, uint32_t mods);
// VERB FORM NAME: a click on a component, the focus to a control
std::string componentLine(std::string_view verb, const Component& c);
// VERB FORM: a window's close box or help event
std::string formLine(std::string_view verb, const Form& form);
// set FORM.NAME.PROP "TEXT": what the player typed or chose in a control
std::string setLine(const Component& c, std::string_view prop, std::string_view text);

}  // namespace wuselix
