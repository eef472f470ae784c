#pragma once
// The script language of the headless runner, recordings and replays: one command a line, blanks between tokens,
// "#" starts a comment, strings in double quotes with \" and \\ escapes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuselix::script {

// The longest line a script may have, in bytes. A longer line is refused without being read
// on, so that a damaged file never makes the reader hold all of it.
inline constexpr size_t kMaxLineLength = 4096;
// The longest script, in bytes: what a long session records fits many times over, and a
// huge file is refused after reading that much instead of being held and run whole.
inline constexpr size_t kMaxScriptBytes = size_t{8} << 20;

struct Token {
    std::string text;
    bool quoted = false;
};

struct Command {
    int64_t line = 0;
    std::string verb;
    std::vector<Token> args;
    bool cutEnd = false;  // the script's last line, with no line end after it
};

struct ScriptError {
    int64_t line;
    std::string reason;
    bool cutEnd = false;  // found on the script's last line, which has no line end
};

// Where a script's bytes come from. Plain reads, no streams: the page that replays a
// recording carries no stream library.
class ScriptSource {
public:
    virtual ~ScriptSource() = default;
    // Up to size bytes into buffer; 0 at the end of the script or when reading failed.
    virtual size_t read(char* buffer, size_t size) = 0;
    // Whether a read failed (a folder, a device that fails) rather than reached the end.
    virtual bool failed() const { return false; }
};

// A script held in memory.
class TextSource : public ScriptSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    size_t read(char* buffer, size_t size) override;

private:
    std::string_view text_;
};

// A script from an open file, a pipe or standard input.
class FileSource : public ScriptSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    size_t read(char* buffer, size_t size) override { return std::fread(buffer, 1, size, file_); }
    bool failed() const override { return std::ferror(file_) != 0; }

private:
    std::FILE* file_;
};

// Splits a script into commands. Reading stops at the first malformed or overlong line,
// which is reported; a failed read is the caller's to see on the source.
std::vector<Command> parseScript(ScriptSource& in, std::optional<ScriptError>& error);

// A recording cut short by a full disk or a crash ends in a line with no line end. When
// that line is what makes the script unusable, the script is kept up to the line before:
// the line is left out and the error becomes the returned warning. Any other error stands.
std::optional<std::string> forgiveCutEnd(std::vector<Command>& script, std::optional<ScriptError>& error);

}  // namespace wuselix::script
