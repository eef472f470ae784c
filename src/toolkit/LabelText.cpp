/*
 * Makes text fit for display in two independent steps: one replaces what cannot be shown, the
 * other shortens by measured width. Both go by whole UTF-8 characters, so no valid sequence is
 * split.
 */
#include "toolkit/LabelText.h"

#include <vector>

#include "toolkit/Host.h"
#include "toolkit/Utf8.h"

namespace wuselix {

namespace {
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
}  // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Utf8Character c = readUtf8(text.substr(i));
        const std::string_view character = text.substr(i, c.step());
        out += c.length == 0 || isControlCharacter(c.code) ? std::string_view("?") : character;
        i += character.size();
    }
    return out;
}

std::string elidedText(std::string_view text, int32_t width, const Font& font, TextRenderer& renderer) {
    if (renderer.textWidth(text, font) <= width) return std::string(text);
    // Where each character ends: the cut goes after one of them.
    const std::vector<size_t> ends = utf8Ends(text);
    auto fits = [&](size_t characters) {
        const size_t bytes = characters ? ends[characters - 1] : 0;
        return renderer.textWidth(std::string(text.substr(0, bytes)).append(kEllipsis), font) <= width;
    };
    // With 10 pixels for each character and the ellipsis, five characters in 35 pixels try 2 (30,
    // fits), then 3 (40, too wide), and keep 2. If low stays 0, the ellipsis stands alone, even
    // where it is itself too wide.
    size_t low = 0, high = ends.size();  // fits(low) or low == 0; !fits(high)
    while (high - low > 1) {
        const size_t mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return std::string(text.substr(0, low ? ends[low - 1] : 0)).append(kEllipsis);
}

}  // namespace wuselix
