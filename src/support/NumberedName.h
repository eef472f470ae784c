#pragma once
// A name built from a prefix and a decimal number ("g" and 12 give "g12"), as the game's
// loops build the names of walls, points, pads and timers — without touching the heap,
// since it happens hundreds of times in every player tick.
#include <charconv>
#include <cstdint>
#include <string_view>

namespace wuselix {

class NumberedName {
public:
    NumberedName(std::string_view prefix, int32_t number) {
        const size_t n = prefix.size() < kPrefixMax ? prefix.size() : kPrefixMax;
        prefix.copy(buf_, n);
        len_ = static_cast<size_t>(std::to_chars(buf_ + n, buf_ + sizeof buf_, number).ptr - buf_);
    }
    operator std::string_view() const { return {buf_, len_}; }

private:
    static constexpr size_t kPrefixMax = 16;
    char buf_[kPrefixMax + 12];  // room for the prefix, a sign and ten digits
    size_t len_;
};

}  // namespace wuselix
