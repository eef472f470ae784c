#pragma once
// Drives the one clock from a shell's wall clock, the same way in every shell. Inputs land at
// the virtual time the wall clock has reached; a stall (a suspended machine, a debugger)
// skips ahead instead of racing through every missed tick; the ticks due before the next
// display frame reach the screen together; nothing due arms nothing. A recording listens
// to every input and box, a replay takes the clock over.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/Demo.h"
#include "shell/Platform.h"

namespace wuselix {

class Control;
class Form;
class MenuItem;

class Scheduler;

class Driver {
public:
    explicit Driver(Platform& platform) : platform_(platform) {}

    // The program's clock; before any other call.
    void attach(Scheduler& clock) { clock_ = &clock; }
    void setDemo(Demo& demo) { demo_ = &demo; }
    Demo* demo() const { return demo_; }
    void setFrameMs(int64_t ms) { frameMs_ = ms < 1 ? 1 : ms; }
    int64_t frameMs() const { return frameMs_; }

    // Every input of the player, written as a line of the script language (`keydown Form1 39
    // shift`): the clock first catches up with the wall clock, so the input lands at an
    // exact virtual time and a recording can repeat it.
    void input(std::string_view line, const std::function<void()>& fn);
    // A key pressed (down) or released on form's window.
    void key(Form& form, bool down, uint16_t key, uint32_t mods);
    // A click on c; nothing under the point (null) or a disabled control takes none.
    void click(Control* c);
    // The close box of form's window.
    void close(Form& form);
    // F1 on form's window: its help event.
    void help(Form& form);
    // A menu entry chosen.
    void menu(MenuItem& item);
    // Runs fn in the core, then brings the windows up to date and arms the wake-up.
    void perform(const std::function<void()>& fn);
    // The wake-up has fired: the due ticks run; what they drew may wait for the frame.
    void tick();
    // Brings the windows up to date now.
    void present();
    // The clock to the wall clock's virtual time, unless a replay drives it.
    void catchUp();
    // A modal box's nested loop: run shows the box and returns when it has closed, while
    // the timers still enabled keep ticking; answer tells how it closed, as a script does.
    void runBox(ShownBox& box, BoxKind kind, const std::function<void()>& run,
                const std::function<std::string()>& answer);
    // Whether a recording may be heard (a timed replay is silent).
    bool soundOn() const { return !demo_ || !demo_->muted(); }
    // Tells a listening recording or replay that the program ends with exitCode.
    void programEnding(int exitCode);
    // For measurements: how late each wake-up came, in nanoseconds.
    std::function<void(int64_t)> onWakeUpLateness;

    // Behind the wall clock by more than this, the clock skips ahead.
    static constexpr int64_t kMaxLagMs = 250;

private:
    int64_t wallMs() { return platform_.wallNs() / 1'000'000; }
    int64_t virtualNow();
    void arm();
    // Runs an outermost input or tick for a listening recording.
    void operation(const std::function<void()>& fn);

    Platform& platform_;
    Scheduler* clock_ = nullptr;
    Demo* demo_ = nullptr;
    int depth_ = 0;                     // operations running, nested ones inside a box's loop included
    int64_t offset_ = 0;                // wall time the clock has skipped after a stall
    int64_t frameMs_ = 16;              // one display frame
    std::optional<int64_t> presentBy_;  // when drawn but unshown pixels are due on screen
};

}  // namespace wuselix
