#include "shell/ShownText.h"

#include <algorithm>
#include <vector>

#include "toolkit/Utf8.h"

namespace wuselix {

namespace {
constexpr size_t kLineEnds = 100;  // characters kept at each end of a long line
constexpr size_t kMaxLines = 100;
constexpr size_t kMaxBytes = 4 * kLineEnds * 2 * kMaxLines;  // what can be shown at most
constexpr std::string_view kEllipsis = "\u2026";

// Where each character of text starts, and where the text ends.
std::vector<size_t> characterStarts(std::string_view text) {
    std::vector<size_t> starts{0};
    for (size_t end : utf8Ends(text)) starts.push_back(end);
    return starts;
}

// Whether byte b continues a character begun before it.
bool continues(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

std::string shortened(std::string_view line) {
    const std::vector<size_t> at = characterStarts(line);
    if (at.size() <= 2 * kLineEnds + 2) return std::string(line);
    return std::string(line.substr(0, at[kLineEnds])) + std::string(kEllipsis) +
        std::string(line.substr(at[at.size() - 1 - kLineEnds]));
}
}  // namespace

std::string shownText(std::string_view text) {
    // Cut before looking at the lines, on a character's start: only the bytes that can be
    // shown are read, and of the rest its last characters.
    const bool cut = text.size() > kMaxBytes;
    std::string_view head = text, tail;
    if (cut) {
        size_t end = kMaxBytes;
        while (end > 0 && continues(text[end])) --end;
        head = text.substr(0, end);
        size_t from = text.size() - 4 * kLineEnds;
        while (from < text.size() && continues(text[from])) ++from;
        const std::vector<size_t> at = characterStarts(text.substr(from));
        tail = text.substr(from + at[at.size() - 1 - std::min(kLineEnds, at.size() - 1)]);
    }
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t end = std::min(head.find('\n', from), head.size());
        lines.emplace_back(head.substr(from, end - from));
        if (end == head.size()) break;
        from = end + 1;
    }
    if (cut) lines.back() += std::string(kEllipsis) + std::string(tail);
    if (lines.size() > kMaxLines) {
        lines.resize(kMaxLines);
        lines.back() = kEllipsis;
    }
    std::string shown;
    for (const std::string& line : lines) {
        if (&line != &lines.front()) shown += '\n';
        shown += shortened(line);
    }
    return shown;
}

}  // namespace wuselix
