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
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}
}  // namespace

std::vector<Command> parseScript(std::istream& in, std::optional<ScriptError>& error) {
    std::vector<Command> commands;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<Token> tokens;
        std::string reason;
        if (!tokenize(line, tokens, reason)) {
            if (!error) error = ScriptError{number, reason};
            continue;
        }
        if (tokens.empty()) continue;
        Command c{number, tokens.front().text, {}};
        c.args.assign(tokens.begin() + 1, tokens.end());
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace wuselix::sim
