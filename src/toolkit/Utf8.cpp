/*
 * Decodes one character from its lead byte and checked continuation bytes, and finds all character
 * ends by repeating that step.
 */
#include "toolkit/Utf8.h"

#include <cstdint>

namespace wuselix {

Utf8Character readUtf8(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return {1, lead};
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return {};
    if (lead == 0xE0) low = 0xA0;   // shorter forms are overlong
    if (lead == 0xED) high = 0x9F;  // U+D800 .. U+DFFF are surrogates
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    // The size is tested first, so byte(1) is not read past the end of a cut-off sequence.
    if (text.size() < length || byte(1) < low || byte(1) > high) return {};
    // Keeps the lead's payload bits: E2 82 AC has length 3, so the mask is 0x0F, code starts at 2
    // and ends as U+20AC.
    char32_t code = lead & (0xFFu >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return {};
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    return {length, code};
}

std::vector<size_t> utf8Ends(std::string_view text) {
    std::vector<size_t> ends;
    // step is at least 1, so malformed input cannot stall the loop.
    for (size_t at = 0; at < text.size();) ends.push_back(at += readUtf8(text.substr(at)).step());
    return ends;
}

}  // namespace wuselix
