#pragma once
// Writes a session as a script of the headless runner while it is played: the store's
// values at the start, every input at its virtual time with the answers of the boxes it
// opened, and at the end the state it ended in. Each event is on disk once it has run.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "shell/Demo.h"

namespace wuselix {

class ScoreStore;
class Wusel;

class Recorder : public Demo {
public:
    // Creates the file; an existing one only with overwrite. Null with a reason on failure.
    static std::unique_ptr<Recorder> create(const std::string& path, bool overwrite, std::string& error);
    ~Recorder() override;

    // Writes the store's values as the replay's starting list, before the program runs.
    void begin(ScoreStore& store);
    // The running program, whose end state closes the recording.
    void attach(Wusel& app, ScoreStore& store);

    bool admit(std::string_view line, bool outermost) override;
    void settled() override;
    void boxOpened(ShownBox&, BoxKind) override;
    void boxClosed(BoxKind kind, std::string_view answer, int64_t ms) override;
    void programEnded(int exitCode) override;

private:
    Recorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    void write(const std::string& line);
    void flush();  // a failed write ends the program at once
    void advanceTo(int64_t t);

    std::FILE* file_;
    std::string path_;
    Wusel* app_ = nullptr;
    ScoreStore* store_ = nullptr;
    int64_t recordedNow_ = 0;  // where the replay's clock stands after the lines written
    std::string pending_;      // the outermost input running now
    int64_t pendingAt_ = 0;
    // The replies of the boxes opened by the operation running now, in the order they
    // opened (a replay takes them in that order), and where those still open will go.
    std::vector<std::string> replies_;
    std::vector<size_t> openBoxes_;
};

}  // namespace wuselix
