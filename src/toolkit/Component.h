#pragma once
// The base of every named part of a window: a name that lookups compare without regard
// to case, and a free integer Tag for the game's bookkeeping.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Value.h"

namespace wuselix {

class Form;

class Component {
public:
    Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& Name() const { return name_; }
    Form* Owner() const { return owner_; }

    int32_t Tag = 0;

    // Reflection for the headless runner: nullopt / false for an unknown property.
    virtual std::optional<Value> getProperty(std::string_view prop) const;
    virtual bool setProperty(std::string_view prop, const Value& v);

private:
    Form* owner_;
    std::string name_;
};

// Reads a Value as the type a property wants; false when it does not fit.
bool valueAs(const Value& v, int32_t& out);
bool valueAs(const Value& v, bool& out);
bool valueAs(const Value& v, std::string& out);

}  // namespace wuselix
