/*
 * Converts between a script's tokens and typed values, and between shift-state bits and their
 * names. valueOf tries number first and falls back to flags and bare words, while modifiers and
 * modifierNames share one table, so a name added there is both read and written.
 */
#include "script/Tokens.h"

#include <array>
#include <charconv>
#include <utility>

#include "toolkit/Form.h"

namespace wuselix::script {

namespace {
constexpr std::array<std::pair<std::string_view, uint32_t>, 6> kModifiers = {{{"shift", ss::Shift},
                                                                              {"alt", ss::Alt},
                                                                              {"ctrl", ss::Ctrl},
                                                                              {"left", ss::Left},
                                                                              {"right", ss::Right},
                                                                              {"middle", ss::Middle}}};
}  // namespace

std::optional<int64_t> number(const Token& t) {
    if (t.quoted) return std::nullopt;
    int64_t v = 0;
    const char* end = t.text.data() + t.text.size();
    auto [p, ec] = std::from_chars(t.text.data(), end, v);
    // The whole token must be used up: 12x stops at the x and is refused, as is a number too large
    // for 64 bits.
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

Value valueOf(const Token& t) {
    if (t.quoted) return t.text;
    if (auto n = number(t)) return *n;
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    return t.text;
}

std::optional<uint32_t> modifiers(const std::string& text) {
    uint32_t mods = 0;
    size_t start = 0;
    // The bound includes the size, so an empty text or a trailing plus still yields one empty
    // name, which matches no entry: "shift+" is refused.
    while (start <= text.size()) {
        const size_t plus = std::min(text.find('+', start), text.size());
        const std::string_view name = std::string_view(text).substr(start, plus - start);
        auto it = std::find_if(kModifiers.begin(), kModifiers.end(),
                               [name](const auto& m) { return m.first == name; });
        if (it == kModifiers.end()) return std::nullopt;
        mods |= it->second;
        start = plus + 1;
    }
    return mods;
}

std::string modifierNames(uint32_t mods) {
    std::string names;
    // Names come out in table order, so ctrl+shift read by modifiers is written back as
    // shift+ctrl.
    for (const auto& [name, bit] : kModifiers)
        if (mods & bit) {
            if (!names.empty()) names += '+';
            names += name;
        }
    return names;
}

}  // namespace wuselix::script
