/*
 * Turns Values into text and plain types and answers for the properties every component has.
 * Subclasses test their own names first and fall back to this class, so an unknown name ends here
 * as nullopt or false.
 */
#include "toolkit/Component.h"

#include <limits>

#include "toolkit/Form.h"

namespace wuselix {

std::string formatValue(const Value& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return std::get<std::string>(v);
}

std::optional<Value> Component::getProperty(std::string_view prop) const {
    if (prop == "Tag") return Value{int64_t{Tag}};
    if (prop == "Name") return Value{name_};
    if (prop == "Parent" && owner_) return Value{owner_->Name()};  // a timer, a list: the window
    return std::nullopt;
}

bool Component::setProperty(std::string_view prop, const Value& v) {
    if (prop == "Tag") return valueAs(v, Tag);
    // Name can be read but not written: the window's lookup table is hashed by it.
    return false;
}

bool valueAs(const Value& v, int32_t& out) {
    auto* i = std::get_if<int64_t>(&v);
    // Compared in 64 bits before the cast, so 2147483648 is refused instead of wrapping, and out
    // keeps its old value.
    if (!i || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(*i);
    return true;
}

bool valueAs(const Value& v, bool& out) {
    auto* b = std::get_if<bool>(&v);
    if (!b) return false;
    out = *b;
    return true;
}

bool valueAs(const Value& v, std::string& out) {
    auto* s = std::get_if<std::string>(&v);
    if (!s) return false;
    out = *s;
    return true;
}

}  // namespace wuselix
