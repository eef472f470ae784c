#include "support/IniText.h"

#include <array>
#include <cstdint>
#include <optional>

namespace wuselix::ini {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The length of the sequence a byte begins, 0 for a byte that begins none.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2 || lead > 0xF4) return 0;
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

uint32_t decodeSequence(std::string_view bytes) {
    uint32_t cp = static_cast<unsigned char>(bytes[0]) & (0x7F >> (bytes.size() == 1 ? 0 : bytes.size()));
    for (size_t k = 1; k < bytes.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(bytes[k]) & 0x3F);
    return cp;
}

// The sequence at the start of bytes: a code point, an error, or cut short by the end.
struct Sequence {
    enum { Done, Error, CutShort } step;
    uint32_t cp = 0;
    size_t length = 0;
};

Sequence readSequence(std::string_view bytes) {
    const size_t length = sequenceLength(static_cast<unsigned char>(bytes[0]));
    if (length == 0) return {Sequence::Error};
    for (size_t k = 1; k < length; ++k) {
        if (k == bytes.size()) return {Sequence::CutShort};
        if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80) return {Sequence::Error};
    }
    const uint32_t cp = decodeSequence(bytes.substr(0, length));
    constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kShortest[length] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) return {Sequence::Error};
    return {Sequence::Done, cp, length};
}

// Turns UTF-8 into UTF-16 as Qt does: each byte that does not begin a well-formed sequence
// becomes U+FFFD on its own, and a byte order mark at the very start is dropped. Fed in
// pieces, a sequence cut at the end of one piece is finished by the next; should the next
// piece not go on with it, one U+FFFD stands for it and Qt takes the piece's first byte
// along. A sequence still open at the end of the value is lost.
class Utf8Decoder {
public:
    void feed(std::string_view bytes, std::u16string& out) {
        size_t i = 0;
        if (!open_.empty()) {
            const std::string joined = open_ + std::string(bytes.substr(0, 4 - open_.size()));
            const Sequence s = readSequence(joined);
            if (s.step == Sequence::CutShort) {
                open_ = joined;
                return;
            }
            emit(s.step == Sequence::Done ? s.cp : kReplacement, out);
            i = s.step == Sequence::Done ? s.length - open_.size() : 1;
            open_.clear();
        }
        while (i < bytes.size()) {
            const Sequence s = readSequence(bytes.substr(i));
            if (s.step == Sequence::CutShort) {
                open_ = bytes.substr(i);
                return;
            }
            emit(s.step == Sequence::Done ? s.cp : kReplacement, out);
            i += s.step == Sequence::Done ? s.length : 1;
        }
    }
    // A whole text at once: a sequence cut short by its end is one U+FFFD per byte.
    void finish(std::u16string& out) {
        for (size_t i = 0; i < open_.size(); ++i) emit(kReplacement, out);
        open_.clear();
    }

private:
    void emit(uint32_t cp, std::u16string& out) {
        const bool first = !started_;
        started_ = true;
        if (first && cp == 0xFEFF) return;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            out += static_cast<char16_t>(0xD7C0 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        }
    }
    std::string open_;
    bool started_ = false;
};

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    Utf8Decoder d;
    d.feed(text, out);
    d.finish(out);
    return out;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// The code point that starts at s[i] and how many units it takes; a lone surrogate is
// nullopt with one unit.
std::pair<std::optional<uint32_t>, size_t> codePointAt(const std::u16string& s, size_t i) {
    const char16_t c = s[i];
    if (isHighSurrogate(c) && i + 1 < s.size() && isLowSurrogate(s[i + 1]))
        return {0x10000 + ((uint32_t(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00), 2};
    if (isHighSurrogate(c) || isLowSurrogate(c)) return {std::nullopt, 1};
    return {c, 1};
}

// A lone surrogate comes out as "?", as Qt writes it.
std::string toUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto [cp, units] = codePointAt(s, i);
        appendUtf8(out, cp.value_or('?'));
        i += units;
    }
    return out;
}

int hexValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string hexLower(uint32_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    do {
        s.insert(s.begin(), kDigits[v % 16]);
        v /= 16;
    } while (v != 0);
    return s;
}

bool startsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A value that the settings reader turns into a typed value reads as "" as a string;
// "@String(...)" is the string inside, "@@" stands for a single "@".
std::u16string typedValue(const std::u16string& s) {
    if (s.empty() || s[0] != u'@') return s;
    if (s.back() == u')') {
        if (startsWith(s, u"@ByteArray(")) {
            // The bytes are the low halves of the units; as a string they are read as UTF-8.
            std::string bytes;
            for (char16_t c : std::u16string_view(s).substr(11, s.size() - 12))
                bytes += c <= 0xFF ? static_cast<char>(c) : '?';
            return fromUtf8(bytes);
        }
        if (startsWith(s, u"@String(")) return s.substr(8, s.size() - 9);
        if (startsWith(s, u"@Variant(") || startsWith(s, u"@DateTime(") || s == u"@Invalid()") return {};
        // A rectangle, size or point with the right number of arguments.
        for (auto [prefix, arguments] : {std::pair{std::u16string_view(u"@Rect("), 4},
                                         std::pair{std::u16string_view(u"@Size("), 2},
                                         std::pair{std::u16string_view(u"@Point("), 2}}) {
            if (!startsWith(s, prefix)) continue;
            int count = 0;
            for (char16_t c : std::u16string_view(s).substr(prefix.size()))
                count += c == u' ' || c == u')';
            if (count == arguments) return {};
        }
    }
    return startsWith(s, u"@@") ? s.substr(1) : s;
}

void chopBlanks(std::u16string& s, size_t limit) {
    while (s.size() > limit && (s.back() == u' ' || s.back() == u'\t')) s.pop_back();
}

std::optional<char16_t> simpleEscape(char c) {
    static constexpr std::array<std::pair<char, char16_t>, 11> kCodes = {{{'a', u'\a'},
        {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'}, {'r', u'\r'}, {'t', u'\t'}, {'v', u'\v'},
        {'"', u'"'}, {'?', u'?'}, {'\'', u'\''}, {'\\', u'\\'}}};
    for (auto [code, value] : kCodes)
        if (c == code) return value;
    return std::nullopt;
}

bool isKeyCharacter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

}  // namespace

std::string escapeValue(std::string_view text) {
    std::u16string s = fromUtf8(text);
    // Not to be read as a typed value; a string with a NUL is marked as a string.
    if (s.find(u'\0') != std::u16string::npos) s = u"@String(" + s + u")";
    else if (!s.empty() && s[0] == u'@') s.insert(s.begin(), u'@');
    std::string out;
    bool needsQuotes = false;
    // After a numeric escape a following hex digit would be read as part of it.
    bool escapeHexDigit = false;
    for (size_t i = 0; i < s.size();) {
        const char16_t c = s[i];
        needsQuotes = needsQuotes || c == u';' || c == u',' || c == u'=';
        if (escapeHexDigit && hexValue(c) >= 0) {
            out += "\\x" + hexLower(c);
            ++i;
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case u'\0': out += "\\0"; escapeHexDigit = true; break;
            case u'\a': out += "\\a"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            case u'\v': out += "\\v"; break;
            case u'"': out += "\\\""; break;
            case u'\\': out += "\\\\"; break;
            default:
                if (c <= 0x1F) {
                    out += "\\x" + hexLower(c);
                    escapeHexDigit = true;
                } else {
                    const auto [cp, units] = codePointAt(s, i);
                    appendUtf8(out, cp.value_or(kReplacement));
                    i += units;
                    continue;
                }
        }
        ++i;
    }
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

std::string unescapeValue(std::string_view raw) {
    std::u16string out;
    Utf8Decoder decoder;
    bool isList = false, inQuotes = false, quoted = false;
    size_t i = 0;
    size_t chopLimit = 0;  // blanks before it were escaped or quoted and stay
    auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
        chopLimit = out.size();
    };
    skipBlanks();
    // A lone backslash or "\x" at the very end stops reading without trimming.
    bool trimEnd = true;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size()) {
                trimEnd = false;
                break;
            }
            const char e = raw[i++];
            if (const auto simple = simpleEscape(e)) {
                out += *simple;
            } else if (e == 'x' && i == raw.size()) {
                trimEnd = false;
                break;
            } else if (e == 'x' && hexValue(raw[i]) >= 0) {
                char16_t v = 0;
                for (; i < raw.size() && hexValue(raw[i]) >= 0; ++i) v = static_cast<char16_t>(v * 16 + hexValue(raw[i]));
                out += v;
            } else if (e >= '0' && e <= '7') {
                auto v = static_cast<char16_t>(e - '0');
                for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '7'; ++i) v = static_cast<char16_t>(v * 8 + (raw[i] - '0'));
                out += v;
            } else if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') &&
                       raw[i] != e) {
                ++i;  // a line continuation ending in \r\n or \n\r
            }
            // Any other escaped character is dropped.
            chopLimit = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) chopBlanks(out, chopLimit);
            isList = true;
            out.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            size_t j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
            decoder.feed(raw.substr(i, j - i), out);
            i = j;
        }
    }
    if (trimEnd && !quoted) chopBlanks(out, chopLimit);
    if (isList) return {};
    return toUtf8(typedValue(out));
}

std::string escapeKey(std::string_view key) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::u16string s = fromUtf8(key);
    std::string out;
    for (char16_t c : s) {
        if (c == u'/') {
            out += '\\';
        } else if (isKeyCharacter(c)) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += {'%', kDigits[c / 16], kDigits[c % 16]};
        } else {
            out += {'%', 'U', kDigits[c >> 12], kDigits[(c >> 8) & 15], kDigits[(c >> 4) & 15], kDigits[c & 15]};
        }
    }
    return out;
}

std::string unescapeKey(std::string_view raw) {
    const std::u16string s = fromUtf8(raw);
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        const size_t digits = i + 1 < s.size() && s[i + 1] == u'U' ? 4 : 2;
        const size_t first = i + 1 + (digits == 4);
        uint32_t v = 0;
        bool escaped = s[i] == u'%' && first + digits <= s.size();
        for (size_t k = first; escaped && k < first + digits; ++k) {
            escaped = hexValue(s[k]) >= 0;
            v = v * 16 + static_cast<uint32_t>(hexValue(s[k]));
        }
        if (!escaped) {
            out += s[i++];
            continue;
        }
        out += static_cast<char16_t>(v);
        i = first + digits;
    }
    return toUtf8(out);
}

bool nextLine(std::string_view data, size_t& pos, Line& line) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    line.equals = std::string_view::npos;
    size_t start = pos;
    while (start < data.size() && isSpace(data[start])) ++start;
    bool inQuotes = false;
    size_t i = start;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && line.equals == std::string_view::npos) line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The escaped character belongs to the line, a line break included.
            if (i < data.size()) {
                const char e = data[i++];
                if (i < data.size() && ((e == '\n' && data[i] == '\r') || (e == '\r' && data[i] == '\n'))) ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {  // a comment line
                while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
                while (i < data.size() && isSpace(data[i])) ++i;
                start = i;
            } else if (!inQuotes) {  // a comment after the value
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

}  // namespace wuselix::ini
