#include "shell/Replay.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "shell/Driver.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
// Behind by more than this, the replay stops trying to catch up with the wall clock.
constexpr int64_t kMaxLagMs = 250;
// The replay's report goes to standard output, as the runner's does.
void toStdout(std::string_view line) { std::fwrite(line.data(), 1, line.size(), stdout); }
}  // namespace

std::unique_ptr<Replay> Replay::load(const std::string& path, Pace pace, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        error = "cannot read " + path;
        return nullptr;
    }
    script::FileSource in(file.get());
    return read(in, path, pace, error);
}

std::unique_ptr<Replay> Replay::read(script::ScriptSource& in, const std::string& name, Pace pace,
                                     std::string& error) {
    std::optional<script::ScriptError> problem;
    std::vector<script::Command> script = script::parseScript(in, problem);
    if (in.failed()) {  // a folder, a device that fails
        error = "cannot read " + name;
        return nullptr;
    }
    // A recording cut short is replayed up to its last whole line, and the terminal is told.
    const auto forgiveCutEnd = [&] {
        if (auto warning = script::forgiveCutEnd(script, problem))
            std::fprintf(stderr, "wuselix: %s: %s\n", name.c_str(), warning->c_str());
    };
    forgiveCutEnd();
    if (!problem) {
        // As the replay will run it: without a host, whose paths name nothing here.
        problem = script::Interpreter::checkApart(script, false);
        forgiveCutEnd();
    }
    if (problem) {
        error = name + " line " + std::to_string(problem->line) + ": " + problem->reason;
        return nullptr;
    }
    if (const size_t skipped = script::Interpreter::runnerChecks(script); skipped > 0)
        std::fprintf(stderr, "wuselix: %s: %zu checks of boxes, sounds or pixels are left to wuselix-sim\n",
                     name.c_str(), skipped);
    return std::unique_ptr<Replay>(new Replay(std::move(script), pace));
}

void Replay::start(Stage& stage, Driver& driver, Wusel& app, ScoreStore& store) {
    stage_ = &stage;
    driver_ = &driver;
    app_ = &app;
    interpreter_ = std::make_unique<script::Interpreter>(app, store, replies_, nullptr,
                                                         static_cast<script::Venue&>(*this), toStdout);
    startNs_ = stage.wallNs();
    stage.armStep(0);
}

bool Replay::reached(int64_t t) {
    if (pace_ == Pace::fast) return true;
    const int64_t late = wallMs() - lag_ - t;
    if (late < 0) {
        stage_->armStep(std::min<int64_t>(-late, 1 << 30));
        return false;
    }
    if (late > kMaxLagMs) lag_ += late - kMaxLagMs;
    return true;
}

void Replay::clockChanged() {
    if (interpreter_) stage_->armStep(0);
}

// A box's loop calls in again from inside a step; there only the box is served.
void Replay::step() {
    if (!interpreter_) return;
    // As fast as the windows present: the frame the last step made is shown before the next.
    if (pace_ == Pace::fast) stage_->showFrame();
    Scheduler& clock = app_->scheduler;
    const auto due = clock.nextDue();
    if (!boxes_.empty()) {
        const int64_t closeAt = boxes_.back().closeAt;
        if (due && *due <= closeAt) {
            if (reached(*due)) driver_->perform([&] { clock.advanceTo(*due); });
        } else if (reached(closeAt)) {
            clock.advanceTo(closeAt);
            const OpenBox b = boxes_.back();
            boxes_.pop_back();
            answer(b);
            stage_->armStep(0);
        }
        return;
    }
    if (stepping_) return;  // the step that opened the box goes on once it has closed
    stepping_ = true;
    if (target_) {
        if (due && *due <= *target_) {
            if (reached(*due)) driver_->perform([&] { clock.advanceTo(*due); });
        } else if (reached(*target_)) {
            clock.advanceTo(*target_);
            target_.reset();
            stage_->armStep(0);
        }
        stepping_ = false;
        return;
    }
    while (next_ < script_.size() && !target_) interpreter_->run(script_[next_++]);
    stepping_ = false;
    if (!target_) finish();
    stage_->armStep(0);
}

void Replay::advance(int64_t ms) { target_ = app_->scheduler.now() + ms; }

void Replay::perform(const std::function<void()>& fn) {
    // Once the program has ended there are no windows left to bring up to date.
    if (interpreter_->state().running)
        driver_->perform(fn);
    else
        fn();
}

// What the window shows, which is what the headless runner's surface holds.
bool Replay::snapshot(Form& form, const std::string& path) { return stage_->snapshot(form, path); }

void Replay::boxOpened(ShownBox& box, BoxKind kind) {
    const script::Reply r = replies_.take(kind);
    boxes_.push_back({&box, kind, r, app_->scheduler.now() + r.after});
}

void Replay::answer(const OpenBox& b) {
    if (b.kind == BoxKind::Input) return b.box->closeInput(b.reply.text);
    if (b.kind == BoxKind::Confirm) return b.box->closeYesNo(b.reply.yes);
    b.box->closeOk();
}

bool Replay::admit(std::string_view line, bool) {
    // The player may only stop the replay: with a close box.
    if (line.starts_with("close ")) stop();
    return false;
}

void Replay::programEnded(int exitCode) {
    interpreter_->ended(exitCode);
    while (next_ < script_.size()) interpreter_->run(script_[next_++]);  // only the checks are left to run
    finish();
}

void Replay::finish() {
    if (pace_ == Pace::fast) {
        const double virtualS = static_cast<double>(app_->scheduler.now()) / 1000;
        const double wallS = static_cast<double>(stage_->wallNs() - startNs_) / 1e9;
        const double cpuS = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        const auto frames = static_cast<long long>(stage_->frames());
        std::printf(
            "timedemo: %.3f s virtual, %.3f s wall, %lld frames presented (%.1f per second), %.3f s CPU\n",
            virtualS, wallS, frames, static_cast<double>(frames) / wallS, cpuS);
    }
    end(interpreter_->judge().failures() == 0 ? 0 : 1);
}

void Replay::stop() {
    const int line = next_ > 0 ? script_[next_ - 1].line : 0;
    std::fprintf(stderr, "wuselix: the player stopped the replay at %lld ms (line %d)\n",
                 static_cast<long long>(app_ ? app_->scheduler.now() : 0), line);
    end(3);
}

void Replay::end(int status) {
    std::fflush(nullptr);
    if (stage_) stage_->ending(status);
    std::_Exit(status);
}

}  // namespace wuselix
