#pragma once
// The note component: a bag of eleven values with no behaviour of its own. The game keeps
// the extra-life animation and the game-started mark in it.
#include <cstdint>
#include <string>

#include "toolkit/Color.h"
#include "toolkit/Component.h"

namespace wuselix {

class TNotiz : public Component {
public:
    using Component::Component;

    Color Color1 = clBlack;
    std::string String1, String2, String3;
    int32_t Integer1 = 0, Integer2 = 0;
    uint32_t Cardinal1 = 0, Cardinal2 = 0, Cardinal3 = 0;
    uint8_t Byte1 = 0, Byte2 = 0;

    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;
};

}  // namespace wuselix
