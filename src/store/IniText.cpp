/*
 * Turns strings into the escaped text of INI values and keys, and back. Input bytes are decoded to
 * code points, escapes are written or resolved on those, and the result is encoded as UTF-8 again;
 * no state outlives a call. Values escape with backslashes and quotes, keys with percent signs.
 * The value pair mirrors its steps: writing marks the string with "@" first and escapes it
 * afterwards, reading resolves the escapes first and takes the mark off last.
 */
#include "store/IniText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/Utf8.h"

namespace wuselix::ini {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
    // A lone surrogate or a number above 0x10FFFF has no UTF-8 form; replacing it keeps the output
    // valid UTF-8.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static constexpr uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // U+20AC takes three bytes: 0xE0 | 2 gives E2, then six bits at a time give 82 and AC.
    out += static_cast<char>(kLead[n] | (c >> (6 * (n - 1))));
    for (int i = n - 2; i >= 0; --i) out += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

// The characters of text, bytes that are not UTF-8 taken as Latin-1.
std::u32string characters(std::string_view bytes) {
    std::u32string out;
    while (!bytes.empty()) {
        const Utf8Character c = readUtf8(bytes);
        // Latin-1 equals the first 256 code points, so a stray byte E9 simply becomes U+00E9. The
        // cast through uint8_t keeps a signed char from turning negative.
        out += c.length ? c.code : static_cast<char32_t>(static_cast<uint8_t>(bytes[0]));
        bytes.remove_prefix(c.step());
    }
    return out;
}

std::string utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

bool isHexDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Takes hex digits only, so callers check first. The 0x20 bit lowers the case: 'B' becomes 'b',
// which gives 11.
int digitValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The width is a minimum, never a cut: 0xA at width 2 gives "0A", and zero still gives one digit.
std::string hex(uint32_t value, int width, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0 || static_cast<int>(out.size()) < width);
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// An escape after a backslash at in[i]; returns the character (none for an unknown escape)
// and moves i past it. Numbers are read as long as digits follow, as QSettings does.
std::optional<char32_t> escape(std::string_view in, size_t& i) {
    // Reads without a bounds check: the caller makes sure that a character follows the backslash.
    const char c = in[i++];
    switch (c) {
    case 'a': return U'\a';
    case 'b': return U'\b';
    case 'f': return U'\f';
    case 'n': return U'\n';
    case 'r': return U'\r';
    case 't': return U'\t';
    case 'v': return U'\v';
    case '"':
    case '\'':
    case '?':
    case '\\': return static_cast<char32_t>(c);
    case 'x': {
        uint32_t value = 0;
        // A long run may overflow, but unsigned wrapping leaves the low 16 bits right: \x12345
        // gives 0x2345.
        for (; i < in.size() && isHexDigit(static_cast<uint8_t>(in[i])); ++i)
            value = value * 16 + digitValue(in[i]);
        return static_cast<char32_t>(value & 0xFFFF);
    }
    default:
        // Octal: \101 runs through 1, 8 and 65, an "A". 8 and 9 are no octal digits and count as
        // unknown.
        if (c < '0' || c > '7') return std::nullopt;
        uint32_t value = static_cast<uint32_t>(c - '0');
        for (; i < in.size() && in[i] >= '0' && in[i] <= '7'; ++i) value = value * 8 + (in[i] - '0');
        return static_cast<char32_t>(value & 0xFFFF);
    }
}

// What QSettings makes of a string that begins with "@": its own forms unwrapped.
std::string unwrapped(std::string_view text) {
    // Each head ends in "(", so the closing ")" is a further character and the lengths subtracted
    // below cannot underflow.
    auto wraps = [&](std::string_view head) { return text.starts_with(head) && text.ends_with(')'); };
    if (text.starts_with("@@")) return std::string(text.substr(1));
    if (wraps("@String(")) return std::string(text.substr(8, text.size() - 9));
    if (!wraps("@ByteArray(")) return std::string(text);
    const std::string_view bytes = text.substr(11, text.size() - 12);
    std::string raw;
    // Each character stands for one byte here: C3 and A9 are put together again and then decode to
    // one U+00E9. A character above 0xFF cannot be a byte, so the content is returned as it
    // stands.
    for (char32_t c : characters(bytes)) {
        if (c > 0xFF) return std::string(bytes);
        raw += static_cast<char>(c);
    }
    return textFromBytes(raw);
}

}  // namespace

std::string textFromBytes(std::string_view bytes) { return utf8(characters(bytes)); }

std::string escapedValue(std::string_view text) {
    std::u32string chars = characters(text);
    // One mark is enough, as unwrapped takes off just one: a text with a NUL is wrapped even if it
    // begins with "@", and otherwise "@a" becomes "@@a".
    if (chars.find(U'\0') != std::u32string::npos)
        chars = U"@String(" + chars + U")";
    else if (!chars.empty() && chars.front() == U'@')
        chars.insert(chars.begin(), U'@');
    std::string out;
    bool needsQuotes = false, escapeNextDigit = false;
    for (char32_t c : chars) {
        needsQuotes |= c == ';' || c == ',' || c == '=';
        // A digit right after a numeric escape would read as part of it.
        if (escapeNextDigit && isHexDigit(c)) {
            // The flag stays set, because this escape is numeric too: 0x01 followed by "ab"
            // becomes \x1\x61\x62.
            out += "\\x" + hex(c, 1, false);
            continue;
        }
        escapeNextDigit = false;
        switch (c) {
        case U'\0': out += "\\0", escapeNextDigit = true; break;
        case U'\a': out += "\\a"; break;
        case U'\b': out += "\\b"; break;
        case U'\f': out += "\\f"; break;
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        case U'\v': out += "\\v"; break;
        case U'"': out += "\\\""; break;
        case U'\\': out += "\\\\"; break;
        default:
            if (c <= 0x1F)
                out += "\\x" + hex(c, 1, false), escapeNextDigit = true;
            else
                appendUtf8(out, c);
        }
    }
    // The outer quotes are added after the escaping, or they would be escaped themselves. Without
    // them the reader would trim blanks at the ends and cut the value at a ";".
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

std::string unescapedValue(std::string_view raw) {
    bool inQuotes = false;
    // Finds the comment on the raw text, while quotes and backslashes still show which ";" belongs
    // to the value: "a;b" ;c keeps the first and is cut at the second.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\')
            ++i;
        else if (raw[i] == '"')
            inQuotes = !inQuotes;
        else if (raw[i] == ';' && !inQuotes)
            raw = raw.substr(0, i);  // a comment
    }
    // Trimmed after the cut, so that blanks before a comment go too; blanks inside quotes stay.
    raw = trimmed(raw);
    std::string out, pending;  // pending: bytes as they stand in the file, not yet decoded
    // Plain bytes are gathered and decoded together, since a multi-byte character decoded byte by
    // byte would fall apart into Latin-1. They go out before the escaped character to keep the
    // order.
    auto put = [&](char32_t c) {
        out += textFromBytes(pending);
        pending.clear();
        appendUtf8(out, c);
    };
    bool quoted = false;
    for (size_t i = 0; i < raw.size();) {
        const char c = raw[i++];
        if (c == '"')
            quoted = !quoted;
        else if (c != '\\')
            pending += c;
        else if (i < raw.size())
            if (auto escaped = escape(raw, i)) put(*escaped);
    }
    out += textFromBytes(pending);
    // Comes last because the "@" forms wrap the decoded string: \0 inside @String(...) is already
    // a NUL here.
    return unwrapped(out);
}

std::string escapedKey(std::string_view text) {
    std::string out;
    for (char32_t c : characters(text)) {
        // "%" is not plain and becomes %25, so a key that holds "%41" does not come back as "A".
        // Beyond 0xFFFF a surrogate pair is written: U+1F600 gives %UD83D%UDE00.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || c == '.';
        if (c == '/')
            out += '\\';
        else if (plain)
            out += static_cast<char>(c);
        else if (c <= 0xFF)
            out += '%' + hex(c, 2, true);
        else if (c <= 0xFFFF)
            out += "%U" + hex(c, 4, true);
        else
            out += "%U" + hex(0xD800 + ((c - 0x10000) >> 10), 4, true) + "%U" +
                hex(0xDC00 + (c & 0x3FF), 4, true);
    }
    return out;
}

std::string unescapedKey(std::string_view raw) {
    raw = trimmed(raw);
    std::u32string out;
    for (size_t i = 0; i < raw.size();) {
        // Gives -1 when the text ends too soon or a character is no hex digit. The "%" then
        // matches neither form below and is kept as a plain character, so "%4" stays "%4".
        auto hexRun = [&](size_t at, size_t n) {
            uint32_t v = 0;
            for (size_t k = 0; k < n; ++k) {
                if (at + k >= raw.size() || !isHexDigit(static_cast<uint8_t>(raw[at + k]))) return -1L;
                v = v * 16 + digitValue(raw[at + k]);
            }
            return static_cast<long>(v);
        };
        const char c = raw[i];
        if (c == '\\')
            out += U'/', ++i;
        else if (c == '%' && i + 1 < raw.size() && raw[i + 1] == 'U' && hexRun(i + 2, 4) >= 0)
            out += static_cast<char32_t>(hexRun(i + 2, 4)), i += 6;
        else if (c == '%' && hexRun(i + 1, 2) >= 0)
            out += static_cast<char32_t>(hexRun(i + 1, 2)), i += 3;
        else {
            // Takes a whole UTF-8 character at once; single bytes of it would be read as Latin-1.
            const size_t n = readUtf8(raw.substr(i)).step();
            out += characters(raw.substr(i, n)), i += n;
        }
    }
    // Pairs of %U surrogates make one character.
    std::u32string joined;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] >= 0xD800 && out[i] <= 0xDBFF && i + 1 < out.size() && out[i + 1] >= 0xDC00 &&
            out[i + 1] <= 0xDFFF) {
            // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner
            // passes through and becomes U+FFFD in utf8.
            joined += 0x10000 + ((out[i] - 0xD800) << 10) + (out[i + 1] - 0xDC00);
            ++i;
        } else {
            joined += out[i];
        }
    }
    return utf8(joined);
}

}  // namespace wuselix::ini
