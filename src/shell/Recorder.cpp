#include "shell/Recorder.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#endif

#include "script/Paths.h"
#include "script/Quoting.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
constexpr int kStorePlaces = 10;
// The reply a box takes in a script; an error box is answered like a message.
const char* replyKind(BoxKind k) {
    switch (k) {
    case BoxKind::Confirm: return "confirm";
    case BoxKind::Input: return "input";
    default: return "message";
    }
}
std::string token(const Value& v) {
    if (auto* text = std::get_if<std::string>(&v)) return script::quoted(*text);
    return formatValue(v);
}
// A file opened only if it does not exist yet, else null with errno EEXIST. Not fopen's "x":
// the C library of Windows ignores it and replaces the file.
std::FILE* createNew(const std::string& path) {
#ifdef _WIN32
    const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE);
    return fd < 0 ? nullptr : _fdopen(fd, "w");
#else
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    return fd < 0 ? nullptr : fdopen(fd, "w");
#endif
}
}  // namespace

std::unique_ptr<Recorder> Recorder::create(const std::string& path, bool overwrite, std::string& error) {
    // Never replace a file by accident, not even one made a moment ago.
    std::FILE* f = overwrite ? std::fopen(path.c_str(), "w") : createNew(path);
    if (!f) {
        error =
            errno == EEXIST ? path + " exists; --force overwrites it" : path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<Recorder>(new Recorder(f, path));
}

Recorder::~Recorder() { std::fclose(file_); }

void Recorder::write(const std::string& line) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
}

void Recorder::flush() {
    if (std::fflush(file_) == 0 && !std::ferror(file_)) return;
    std::fprintf(stderr, "wuselix: cannot write the recording %s: %s\n", path_.c_str(), std::strerror(errno));
    std::_Exit(1);
}

void Recorder::begin(ScoreStore& store) {
    write("# Wuselix recording: wuselix-sim FILE checks it, wuselix --play FILE shows it");
    const ScoreValues values = store.read();
    for (int n = 1; n <= kStorePlaces; ++n) {
        const std::string name = std::to_string(n);
        const auto it = values.find(name);
        write("set Store." + name + " " +
              (it != values.end() ? script::quoted(it->second) : std::string("none")));
    }
    flush();
}

void Recorder::attach(Wusel& app, ScoreStore& store) {
    app_ = &app;
    store_ = &store;
}

void Recorder::advanceTo(int64_t t) {
    if (t > recordedNow_) write("advance " + std::to_string(t - recordedNow_));
    recordedNow_ = std::max(recordedNow_, t);
}

bool Recorder::admit(std::string_view line, bool outermost) {
    // Inside a box's loop nothing else can be reached; such an input is not kept.
    if (outermost) {
        pending_ = line;
        pendingAt_ = app_->scheduler.now();
    }
    return true;
}

void Recorder::boxOpened(ShownBox&, BoxKind) {
    openBoxes_.push_back(replies_.size());
    replies_.emplace_back();
}

// A box opened inside another box's loop closes first; its reply still comes second.
void Recorder::boxClosed(BoxKind kind, std::string_view answer, int64_t ms) {
    replies_[openBoxes_.back()] =
        std::string("reply ") + replyKind(kind) + " " + std::string(answer) + " after " + std::to_string(ms);
    openBoxes_.pop_back();
}

// A replay answers a box from replies queued before the command that opens it: the
// replies go first, then the input, or for a tick the advance that reaches it.
void Recorder::settled() {
    if (pending_.empty() && replies_.empty()) return;  // a tick like any other: time runs on
    if (!pending_.empty()) advanceTo(pendingAt_);
    for (const std::string& r : replies_) write(r);
    if (pending_.empty())
        advanceTo(app_->scheduler.now());
    else
        write(pending_);
    recordedNow_ = app_->scheduler.now();
    pending_.clear();
    replies_.clear();
    flush();
}

void Recorder::programEnded(int exitCode) {
    settled();  // the input that ended the program
    script::RunState state{false, exitCode};
    const script::Paths paths(*app_, *store_, state, nullptr);
    std::vector<std::string> checked = {
        "App.Time", "Form1.Caption", "Form1.Shape1.Tag", "Form1.Leben.Caption", "Form1.Punkte.Caption",
        "Form1.Tag"};
    for (int n = 1; n <= kStorePlaces; ++n) checked.push_back("Store." + std::to_string(n));
    checked.insert(checked.end(), {"App.Running", "App.ExitCode"});
    write("# the end state");
    for (const std::string& path : checked) write("expect " + path + " " + token(*paths.get(path)));
    flush();
}

}  // namespace wuselix
