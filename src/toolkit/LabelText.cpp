/*
 * Makes a text fit for display: printableText replaces what cannot be shown, and elidedText
 * shortens what is too wide. Both step through the text with characterLength, so they agree on
 * where a character ends and no multi-byte character is cut in half.
 */
#include "toolkit/LabelText.h"

#include <vector>

#include "toolkit/Host.h"

namespace wuselix {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The length in bytes of the valid UTF-8 character at text[i], or 0.
size_t characterLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                        : (lead & 0xF8) == 0xF0 ? 4 : 0;
    // The first test catches bytes that cannot start a character, the second a sequence cut off by
    // the end of the text.
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F: C2 80 to C2 9F
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        // A bad byte is consumed alone, so reading resumes right behind it: the bytes C3 41 become
        // "?A".
        const std::string_view character = text.substr(i, length ? length : 1);
        out += length == 0 || isControl(character) ? std::string_view("?") : character;
        i += character.size();
    }
    return out;
}

std::string elidedText(std::string_view text, int32_t width, const Font& font, TextRenderer& renderer) {
    if (renderer.textWidth(text, font) <= width) return std::string(text);
    // Where each character ends: the cut goes after one of them.
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        i += length ? length : 1;
        ends.push_back(i);
    }
    auto fits = [&](size_t characters) {
        const size_t bytes = characters ? ends[characters - 1] : 0;
        return renderer.textWidth(std::string(text.substr(0, bytes)).append(kEllipsis), font) <= width;
    };
    // With five characters of which two fit, mid is 2 (fits), then 3 (does not), and the search
    // ends with low at 2.
    size_t low = 0, high = ends.size();  // fits(low) or low == 0; !fits(high)
    while (high - low > 1) {
        const size_t mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    // When not even one character fits, low stays 0 and the ellipsis stands alone, even if it is
    // wider than the width.
    return std::string(text.substr(0, low ? ends[low - 1] : 0)).append(kEllipsis);
}

}  // namespace wuselix
