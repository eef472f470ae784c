/*
 * Turns script text into commands, reading a line, splitting it into tokens and taking the first
 * as the verb and the rest as arguments. The first bad line ends the reading and is reported by
 * number, while the commands before it are still returned. A separate helper shortens text for
 * messages.
 */
#include "sim/Script.h"

namespace wuselix::sim {

namespace {
// Tokens of one line; false with a reason when a string is not closed.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& reason) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) {
                    reason = "unterminated string";
                    return false;
                }
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                t.text += line[i];
            }
            ++i;
            out.push_back(std::move(t));
        } else {
            Token t;
            // A quote inside a bare word is plain text, while # ends the word and starts a
            // comment.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}

enum class LineRead { Line, End, TooLong };

// The next line without its end, read no further than kMaxLineLength bytes.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    for (char c; in.get(c);) {
        if (c == '\n') return LineRead::Line;
        // Tested before appending: 4096 bytes followed by a line end pass, a 4097th byte is
        // refused.
        if (line.size() == kMaxLineLength) return LineRead::TooLong;
        line += c;
    }
    // A last line without a line end still counts, but a final line end adds no empty line.
    return line.empty() ? LineRead::End : LineRead::Line;
}
}  // namespace

std::vector<Command> parseScript(std::istream& in, std::optional<ScriptError>& error) {
    std::vector<Command> commands;
    std::string line;
    for (int64_t number = 1;; ++number) {
        const LineRead read = readLine(in, line);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            error = ScriptError{number, "line longer than " + std::to_string(kMaxLineLength) + " bytes"};
            break;
        }
        std::vector<Token> tokens;
        std::string reason;
        if (!tokenize(line, tokens, reason)) {
            error = ScriptError{number, reason};
            break;
        }
        // Blank and comment lines give no command yet keep their number, so errors match the file.
        if (tokens.empty()) continue;
        Command c{number, tokens.front().text, {}};
        c.args.assign(tokens.begin() + 1, tokens.end());
        commands.push_back(std::move(c));
    }
    return commands;
}

std::string shortened(std::string_view text) {
    constexpr size_t kShown = 80;
    size_t end = 0;
    for (size_t shown = 0; end < text.size() && shown < kShown; ++shown) {
        // Whole UTF-8 characters: a cut never splits one.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    // Exactly 80 characters come back whole; 81 become 80 and the mark.
    if (end == text.size()) return std::string(text);
    return std::string(text.substr(0, end)) + "…";
}

}  // namespace wuselix::sim
