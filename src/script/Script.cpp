/*
 * Reads a script block by block, cuts it into lines and tokens, and makes a command of each line
 * that has a token, the first being the verb. The limits on a line and on the whole script apply
 * while reading, so an oversized source is refused before it fills memory. Parsing stops at the
 * first problem but still returns the commands before it. forgiveCutEnd can then drop a faulty
 * last line that has no line end.
 */
#include "script/Script.h"

#include <algorithm>

namespace wuselix::script {

// Once the text is used up this returns 0, which ByteReader takes as the end of the script.
size_t TextSource::read(char* buffer, size_t size) {
    const size_t n = std::min(size, text_.size());
    std::copy_n(text_.data(), n, buffer);
    text_.remove_prefix(n);
    return n;
}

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
            // The token is marked quoted even when empty, so "" still counts as an argument.
            Token t{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) {
                    reason = "unterminated string";
                    return false;
                }
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                t.text += line[i];
            }
            ++i;
            out.push_back(std::move(t));
        } else {
            Token t;
            // A # ends a bare word and starts a comment, but a quote inside the word is kept as
            // part of it.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}

enum class LineRead { Line, Unended, End, TooLong, ScriptTooLong };

// A source read a block at a time, handed out a byte at a time.
class ByteReader {
public:
    explicit ByteReader(ScriptSource& in) : in_(in), block_(size_t{1} << 16) {}
    bool get(char& c) {
        if (at_ == end_) {
            at_ = 0;
            end_ = in_.read(block_.data(), block_.size());
            if (end_ == 0) return false;
        }
        c = block_[at_++];
        return true;
    }

private:
    ScriptSource& in_;
    std::vector<char> block_;
    size_t at_ = 0, end_ = 0;
};

// The next line without its end, read no further than kMaxLineLength bytes nor past the
// bytes the script has left.
LineRead readLine(ByteReader& in, std::string& line, size_t& bytesLeft) {
    line.clear();
    for (char c; in.get(c);) {
        // Tested only after a byte has arrived, so a script of exactly kMaxScriptBytes passes and
        // one byte more does not.
        if (bytesLeft == 0) return LineRead::ScriptTooLong;
        --bytesLeft;
        if (c == '\n') return LineRead::Line;
        // The line end is tested first, so a line of exactly kMaxLineLength bytes is accepted.
        if (line.size() == kMaxLineLength) return LineRead::TooLong;
        line += c;
    }
    return line.empty() ? LineRead::End : LineRead::Unended;
}

}  // namespace

std::vector<Command> parseScript(ScriptSource& source, std::optional<ScriptError>& error) {
    ByteReader in(source);
    std::vector<Command> commands;
    std::string line;
    size_t bytesLeft = kMaxScriptBytes;
    for (int64_t number = 1;; ++number) {
        const LineRead read = readLine(in, line, bytesLeft);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            error = ScriptError{number, "line longer than " + std::to_string(kMaxLineLength) + " bytes"};
            break;
        }
        if (read == LineRead::ScriptTooLong) {
            error = ScriptError{number, "script longer than " + std::to_string(kMaxScriptBytes) + " bytes"};
            break;
        }
        const bool cutEnd = read == LineRead::Unended;
        std::vector<Token> tokens;
        std::string reason;
        if (!tokenize(line, tokens, reason)) {
            error = ScriptError{number, reason, cutEnd};
            break;
        }
        // Blank and comment lines make no command but still count, so errors name the line as an
        // editor shows it.
        if (tokens.empty()) continue;
        Command c{number, tokens.front().text, {}, cutEnd};
        c.args.assign(tokens.begin() + 1, tokens.end());
        commands.push_back(std::move(c));
    }
    return commands;
}

std::optional<std::string> forgiveCutEnd(std::vector<Command>& script, std::optional<ScriptError>& error) {
    if (!error || !error->cutEnd) return std::nullopt;
    // A line that failed to tokenize was never added, while one refused by a later check is still
    // the last command. Comparing line numbers keeps a good command before it from being dropped.
    if (!script.empty() && script.back().line == error->line) script.pop_back();
    std::string warning = "line " + std::to_string(error->line) + " has no line end and is left out (" +
        error->reason + "): a recording cut short is replayed up to its last whole line";
    error.reset();
    return warning;
}

}  // namespace wuselix::script
