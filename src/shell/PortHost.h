#pragma once
// What every port's host does the same way: the program made on the port's store with its
// window set; each box built from the core's facts, run in the driver's box loop and answered
// in the script language's words; a sound only when no timed replay mutes it; the program's
// end told to a listening recording or replay first. A port supplies the platform calls: its
// box, its sound, its link, its clock, its wait for a lock and how it exits.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/Demo.h"
#include "shell/Driver.h"
#include "shell/Platform.h"
#include "shell/WindowSet.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Geometry.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"

namespace wuselix {

class Form;
class Wusel;

// A platform's box, open; a replay closes it as ShownBox says.
class PortBox : public ShownBox {
public:
    // Shows the box until it has closed.
    virtual void run() = 0;
    // The index of the button it closed with, -1 for none (its close box, Esc).
    virtual int chosen() const = 0;
    // What an input box holds.
    virtual std::string text() const { return {}; }
};

class PortHost : public Host, private Platform {
public:
    PortHost();
    ~PortHost() override;

    // Every input of the player enters the core through the driver, written as a line of the
    // script language (`keydown Form1 39 shift`).
    Driver& driver() { return driver_; }
    Wusel& app() const { return *app_; }
    // Runs fn in the core, then brings the windows up to date and arms the clock.
    void perform(const std::function<void()>& fn) { driver_.perform(fn); }
    // The port's wall clock, which a replay is timed by.
    using Platform::wallNs;
    // Window contents the port has presented so far.
    int64_t framesPresented() const { return frames_; }
    void countFrame() { ++frames_; }

    void showMessage(std::string_view text) final;
    void showError(std::string_view text) final;
    bool confirm(std::string_view question) final;
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) final;
    void playRecording(std::string_view name, uint16_t flags) final;
    [[noreturn]] void endProgram(int exitCode) final;

protected:
    // Makes the program on store within desktop, its clock on the driver, the store waiting for
    // a lock by waitWithoutInput, and the window set,
    // which tells the port shown(i, visible) and front(i) (see WindowSet).
    void makeProgram(ScoreStore& store, const Rect& desktop, const std::function<void(size_t, bool)>& shown,
                     const std::function<void(size_t)>& front);
    // Starts the program made: the intro shows first.
    void runProgram();

private:
    // The platform's box for facts, not yet shown.
    virtual std::unique_ptr<PortBox> makeBox(const ModalBox& facts) = 0;
    // Plays the recording of that name; what cannot be played is silently nothing.
    virtual void play(std::string_view name, uint16_t flags) = 0;
    // Waits ms for another copy that holds the list: the windows stay alive (timers, paints,
    // the window manager), the player's input stays queued.
    virtual void waitWithoutInput(std::chrono::milliseconds ms) = 0;
    // Ends the process with exitCode at once: every highscore list is stored already.
    [[noreturn]] virtual void exitNow(int exitCode);

    // Shows the box; the button chosen as PortBox says, with what an input box held in text.
    int runBox(const ModalBox& facts, std::string* text = nullptr);

    int64_t frames_ = 0;
    GlyphTextRenderer text_;

protected:
    Driver driver_{*this};
    // Made by makeProgram.
    std::unique_ptr<Wusel> app_;
    std::unique_ptr<WindowSet> windowSet_;
};

}  // namespace wuselix
