#include "toolkit/FontFacts.h"

#include <string>

namespace wuselix {

std::optional<Value> fontProperty(const Font& font, std::string_view prop) {
    if (prop == "Name") return Value{font.Name};
    // A negative design height counts the characters only; either way the pixels are its size.
    if (prop == "Height") return Value{font.Height < 0 ? -int64_t{font.Height} : int64_t{font.Height}};
    if (prop == "Color") return Value{int64_t{font.Colour}};
    if (prop == "Bold") return Value{font.Bold};
    if (prop == "Italic") return Value{font.Italic};
    return std::nullopt;
}

}  // namespace wuselix
