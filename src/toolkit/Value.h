#pragma once
// A property value as the headless runner reads and writes it: a number, a flag or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace wuselix {

using Value = std::variant<int64_t, bool, std::string>;

std::string formatValue(const Value& v);

}  // namespace wuselix
