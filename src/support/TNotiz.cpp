/*
 * Gives access by name to the component's fields, as a variant value in both directions. Names not
 * matched here go on to Component, so inherited properties stay reachable. The unsigned fields are
 * written through a range check, and the others through valueAs.
 */
#include "support/TNotiz.h"

#include <type_traits>

namespace wuselix {

namespace {
// Takes a whole number from 0 to max into an unsigned field.
bool setUnsigned(const Value& v, int64_t max, auto& out) {
    // get_if gives null when the value holds another type, so a text is refused here. out is
    // written only after both checks, so a refused value leaves the field as it was: 256 for Byte1
    // returns false instead of being cut to 0.
    auto* n = std::get_if<int64_t>(&v);
    if (!n || *n < 0 || *n > max) return false;
    out = static_cast<std::remove_reference_t<decltype(out)>>(*n);
    return true;
}
}  // namespace

std::optional<Value> TNotiz::getProperty(std::string_view prop) const {
    // Numbers of every width leave as int64_t, the type setUnsigned expects back.
    if (prop == "Color1") return Value{int64_t{Color1}};
    if (prop == "String1") return Value{String1};
    if (prop == "String2") return Value{String2};
    if (prop == "String3") return Value{String3};
    if (prop == "Integer1") return Value{int64_t{Integer1}};
    if (prop == "Integer2") return Value{int64_t{Integer2}};
    if (prop == "Cardinal1") return Value{int64_t{Cardinal1}};
    if (prop == "Cardinal2") return Value{int64_t{Cardinal2}};
    if (prop == "Cardinal3") return Value{int64_t{Cardinal3}};
    if (prop == "Byte1") return Value{int64_t{Byte1}};
    if (prop == "Byte2") return Value{int64_t{Byte2}};
    return Component::getProperty(prop);
}

bool TNotiz::setProperty(std::string_view prop, const Value& v) {
    // The limit admits three bytes of colour; anything with higher bits set is refused.
    if (prop == "Color1") return setUnsigned(v, 0xFFFFFF, Color1);
    if (prop == "String1") return valueAs(v, String1);
    if (prop == "String2") return valueAs(v, String2);
    if (prop == "String3") return valueAs(v, String3);
    if (prop == "Integer1") return valueAs(v, Integer1);
    if (prop == "Integer2") return valueAs(v, Integer2);
    if (prop == "Cardinal1") return setUnsigned(v, UINT32_MAX, Cardinal1);
    if (prop == "Cardinal2") return setUnsigned(v, UINT32_MAX, Cardinal2);
    if (prop == "Cardinal3") return setUnsigned(v, UINT32_MAX, Cardinal3);
    if (prop == "Byte1") return setUnsigned(v, 255, Byte1);
    if (prop == "Byte2") return setUnsigned(v, 255, Byte2);
    return Component::setProperty(prop, v);
}

}  // namespace wuselix
