#pragma once
// Replays a script of the headless runner in a shell's windows: the runner's interpreter
// driven at the wall clock's pace, its inputs at their virtual times, its boxes shown and
// answered with the queued replies, its checks run against the program. At real speed for
// watching, or as fast as the windows can present for timing them. The player can only stop
// it (Esc, a close box).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/Interpreter.h"
#include "script/Replies.h"
#include "script/Script.h"
#include "shell/Demo.h"

namespace wuselix {

class Driver;
class Form;
class ScoreStore;
class Wusel;

class Replay : public Demo, private script::Venue {
public:
    enum class Pace { real, fast };
    // What the shell does for a replay.
    class Stage {
    public:
        virtual ~Stage() = default;
        virtual int64_t wallNs() = 0;
        // Calls step once, inMs from now, replacing an armed call.
        virtual void armStep(int64_t inMs) = 0;
        // At fast pace: the pixels the last step drew are shown before the next step.
        virtual void showFrame() = 0;
        // Window contents presented so far.
        virtual int64_t frames() const = 0;
        // Writes what form's window shows as a PPM picture; false when it cannot.
        virtual bool snapshot(const Form& form, const std::string& path) = 0;
        // The replay ends the program with status right after this: 0 every check held, 1 one
        // failed, 3 the player stopped it. A desktop's terminal has been told already.
        virtual void ending(int /*status*/) {}
    };

    // Reads and checks the script; null with a message naming the line when it is unusable.
    static std::unique_ptr<Replay> load(const std::string& path, Pace pace, std::string& error);
    // The same for a script read from in, named name in messages (a page has no files).
    static std::unique_ptr<Replay> read(script::ScriptSource& in, const std::string& name, Pace pace,
                                        std::string& error);

    // Begins right after the shell has started the program on store.
    void start(Stage& stage, Driver& driver, Wusel& app, ScoreStore& store);
    // One step at a time, each a tick, a box's close or the commands up to the next advance.
    void step();
    // The player stopped the replay: the program ends at once with status 3.
    [[noreturn]] void stop();

    bool admit(std::string_view line, bool outermost) override;
    void boxOpened(ShownBox& box, BoxKind kind) override;
    void boxClosed(BoxKind, std::string_view, int64_t) override {}
    bool drivesClock() const override { return true; }
    void clockChanged() override;
    bool muted() const override { return pace_ == Pace::fast; }
    [[noreturn]] void programEnded(int exitCode) override;

private:
    struct OpenBox {
        ShownBox* box;
        BoxKind kind;
        script::Reply reply;
        int64_t closeAt;
    };
    Replay(std::vector<script::Command> script, Pace pace) : script_(std::move(script)), pace_(pace) {}
    // Waits for virtual time t (at once when fast); true when it has come.
    bool reached(int64_t t);
    void advance(int64_t ms) override;
    void perform(const std::function<void()>& fn) override;
    bool snapshot(Form& form, const std::string& path) override;
    void answer(const OpenBox& b);
    [[noreturn]] void finish();
    [[noreturn]] void end(int status);  // everything written out, the stage told
    int64_t wallMs() { return (stage_->wallNs() - startNs_) / 1'000'000; }

    std::vector<script::Command> script_;
    size_t next_ = 0;
    Pace pace_;
    Stage* stage_ = nullptr;
    Driver* driver_ = nullptr;
    Wusel* app_ = nullptr;
    script::Replies replies_;
    // Without a host: the boxes and recordings are the shell's, and checks of them are left
    // to the headless runner.
    std::unique_ptr<script::Interpreter> interpreter_;
    std::optional<int64_t> target_;  // the end of the advance running now
    std::vector<OpenBox> boxes_;     // open now, innermost last
    bool stepping_ = false;
    int64_t startNs_ = 0;
    int64_t lag_ = 0;  // wall time given up after the replay fell behind
};

}  // namespace wuselix
