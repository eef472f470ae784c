#include "shell/Replay.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "shell/Driver.h"
#include "sim/Inputs.h"
#include "sim/Runner.h"
#include "sim/Tokens.h"
#include "support/GlyphTextRenderer.h"
#include "support/MemoryScoreStore.h"
#include "toolkit/Form.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
// Behind by more than this, the replay stops trying to catch up with the wall clock.
constexpr int64_t kMaxLagMs = 250;
// Checks of the headless runner's logs and surfaces, which a replay in the windows skips.
bool headlessOnly(const std::string& verb) {
    return verb == "expect-message" || verb == "expect-no-message" || verb == "expect-sound" ||
           verb == "expect-no-sound" || verb == "expect-pixel";
}
}  // namespace

std::unique_ptr<Replay> Replay::load(const std::string& path, Pace pace, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        error = "cannot read " + path;
        return nullptr;
    }
    sim::FileSource in(file.get());
    return read(in, path, pace, error);
}

std::unique_ptr<Replay> Replay::read(sim::ScriptSource& in, const std::string& name, Pace pace, std::string& error) {
    std::optional<sim::ScriptError> problem;
    std::vector<sim::Command> script = sim::parseScript(in, problem);
    if (in.failed()) {  // a folder, a device that fails
        error = "cannot read " + name;
        return nullptr;
    }
    // A recording cut short is replayed up to its last whole line, and the terminal is told.
    const auto forgiveCutEnd = [&] {
        if (auto warning = sim::forgiveCutEnd(script, problem))
            std::fprintf(stderr, "wuselix: %s: %s\n", name.c_str(), warning->c_str());
    };
    forgiveCutEnd();
    if (!problem) {
        // Names and values are checked against a program made only for that.
        MemoryScoreStore store;
        GlyphTextRenderer text;
        problem = sim::Runner(store, text, [](std::string_view) {}).check(script);
        forgiveCutEnd();
    }
    if (problem) {
        error = name + " line " + std::to_string(problem->line) + ": " + problem->reason;
        return nullptr;
    }
    const auto skipped = std::count_if(script.begin(), script.end(),
                                       [](const sim::Command& c) { return headlessOnly(c.verb); });
    if (skipped > 0)
        std::fprintf(stderr, "wuselix: %s: %ld checks of boxes, sounds or pixels are left to wuselix-sim\n",
                     name.c_str(), static_cast<long>(skipped));
    return std::unique_ptr<Replay>(new Replay(std::move(script), pace));
}

void Replay::start(Stage& stage, Driver& driver, Wusel& app, ScoreStore& store) {
    stage_ = &stage;
    driver_ = &driver;
    app_ = &app;
    paths_ = std::make_unique<sim::Paths>(app, store, state_, nullptr);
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
    if (paths_) stage_->armStep(0);
}

// A box's loop calls in again from inside a step; there only the box is served.
void Replay::step() {
    if (!paths_) return;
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
    while (next_ < script_.size() && !target_) execute(script_[next_++]);
    stepping_ = false;
    if (!target_) finish();
    stage_->armStep(0);
}

void Replay::execute(const sim::Command& c) {
    const auto& a = c.args;
    const std::string& v = c.verb;
    Wusel& app = *app_;
    auto fail = [&](const std::string& what) {
        std::printf("FAIL line %lld: %s\n", static_cast<long long>(c.line), what.c_str());
        ++failures_;
    };
    if (((v == "advance" || sim::isAction(v)) && !state_.running) || headlessOnly(v)) return;
    if (v == "advance") {
        target_ = app.scheduler.now() + *sim::number(a[0]);
    } else if (sim::isAction(v)) {
        driver_->perform([&] { sim::applyAction(app, c); });
    } else if (v == "reply") {
        sim::Reply r;
        if (a.size() == 4) r.after = *sim::number(a[3]);
        if (a[0].text == "message") {
            messageReplies_.push_back(r);
        } else if (a[0].text == "confirm") {
            r.yes = a[1].text == "yes";
            confirmReplies_.push_back(r);
        } else {
            if (a[1].quoted) r.text = a[1].text;
            inputReplies_.push_back(r);
        }
    } else if (v == "set") {
        if (!paths_->set(a[0].text, sim::valueOf(a[1]))) fail("cannot set " + a[0].text);
        if (state_.running) driver_->present();
    } else if (v == "expect") {
        const std::string actual = formatValue(*paths_->get(a[0].text));
        const std::string expected = formatValue(sim::valueOf(a[1]));
        if (actual != expected) fail(a[0].text + " is " + actual + ", expected " + expected);
    } else if (v == "print") {
        std::printf("%s = %s\n", a[0].text.c_str(), formatValue(*paths_->get(a[0].text)).c_str());
    } else if (v == "snapshot") {
        // What the window shows, which is what the headless runner's surface holds.
        if (!stage_->snapshot(*app.form(a[0].text), a[1].text)) fail("cannot write " + a[1].text);
    }
}

void Replay::boxOpened(ShownBox& box, BoxKind kind) {
    // Replies are taken in order per kind; without one a box closes at once the default way.
    auto& queue = kind == BoxKind::Message || kind == BoxKind::Error ? messageReplies_
                  : kind == BoxKind::Confirm ? confirmReplies_
                                             : inputReplies_;
    sim::Reply r;
    if (!queue.empty()) {
        r = std::move(queue.front());
        queue.pop_front();
    }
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
    state_.running = false;
    state_.exitCode = exitCode;
    while (next_ < script_.size()) execute(script_[next_++]);  // only the checks are left to run
    finish();
}

void Replay::finish() {
    if (pace_ == Pace::fast) {
        const double virtualS = static_cast<double>(app_->scheduler.now()) / 1000;
        const double wallS = static_cast<double>(stage_->wallNs() - startNs_) / 1e9;
        const double cpuS = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
        const auto frames = static_cast<long long>(stage_->frames());
        std::printf("timedemo: %.3f s virtual, %.3f s wall, %lld frames presented (%.1f per second), %.3f s CPU\n",
                    virtualS, wallS, frames, static_cast<double>(frames) / wallS, cpuS);
    }
    end(failures_ == 0 ? 0 : 1);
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
