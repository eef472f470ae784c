#pragma once
// Reading the values of a script's tokens: numbers, modifier sets, quoted texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/Script.h"
#include "toolkit/Value.h"

namespace wuselix::script {

// A signed decimal; nullopt for anything else, a quoted token included.
std::optional<int64_t> number(const Token& t);
// A quoted token is a text; otherwise a number, a flag or a bare word.
Value valueOf(const Token& t);
// Modifier names joined with '+' ("shift+ctrl") as the platform's shift state.
std::optional<uint32_t> modifiers(const std::string& text);
// The same shift state written as names; empty for none.
std::string modifierNames(uint32_t mods);

}  // namespace wuselix::script
