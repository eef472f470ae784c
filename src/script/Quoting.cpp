/*
 * Writes script text in two ways: quoted escapes quotes and backslashes just as the tokenizer
 * undoes them, while shortened makes an excerpt for messages.
 */
#include "script/Quoting.h"

#include "toolkit/Utf8.h"

namespace wuselix::script {

namespace {
std::string escaped(unsigned char c) {
    if (c == '\t') return "\\t";
    if (c == '\n') return "\\n";
    if (c == '\r') return "\\r";
    constexpr char kHex[] = "0123456789ABCDEF";
    // The byte 0x1B becomes \x1B: the high half indexes 1, the low half B. The unsigned parameter
    // keeps the index from going negative.
    return {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
}
}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string shortened(std::string_view text) {
    constexpr size_t kShown = 80;
    std::string out;
    size_t at = 0;
    for (size_t shown = 0; at < text.size() && shown < kShown; ++shown) {
        // Whole characters: a cut never splits one.
        if (const Utf8Character c = readUtf8(text.substr(at)); c.length > 0 && !isControlCharacter(c.code)) {
            out += text.substr(at, c.length);
            at += c.length;
        } else {
            // Advances by a single byte, so malformed input cannot stall the loop. Each escape
            // counts as one of the 80 shown.
            out += escaped(static_cast<unsigned char>(text[at++]));
        }
    }
    if (at < text.size()) out += "…";
    return out;
}

}  // namespace wuselix::script
