#pragma once
// Reading UTF-8 one character at a time, the one way every part of the program reads it: a
// sequence is a character only when it is well formed (no overlong form, no surrogate,
// nothing past U+10FFFF); anything else is a byte of its own for the caller to show.
#include <cstddef>
#include <string_view>
#include <vector>

namespace wuselix {

struct Utf8Character {
    size_t length = 0;  // its bytes; 0 when text starts with no well-formed character
    char32_t code = 0;
    // The bytes to the next character: a byte that begins none counts as one.
    size_t step() const { return length ? length : 1; }
};

// The character at the start of text.
Utf8Character readUtf8(std::string_view text);
// Where each character of text ends, in order, a byte that begins none counting as one.
std::vector<size_t> utf8Ends(std::string_view text);

// A control character (C0, DEL, C1), which a terminal or a label does not show as text.
constexpr bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace wuselix
