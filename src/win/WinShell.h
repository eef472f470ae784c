#pragma once
// The Windows shell: the program's outside world on the Win32 API. It makes each core
// window a native window when first shown, drives the clock with one timer on a hidden
// window (its WM_TIMER is dispatched by every modal loop, so the timers tick on while a
// box is open) and answers the core's boxes, sounds and links. It holds no game rule.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Driver.h"
#include "shell/WindowSet.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"
#include "win/TaskbarEntry.h"
#include "win/Window.h"

namespace wuselix {

class Form;
class FormWindow;
class Wusel;

class WinShell : public Host, private Platform {
public:
    explicit WinShell(ScoreStore& store);
    ~WinShell() override;

    // Creates the program and shows its first window, the intro.
    void start();
    // The message loop; returns only if the loop ends without the program ending itself.
    int run();
    void input(std::string_view line, const std::function<void()>& fn) { driver_.input(line, fn); }
    void key(Form& form, bool down, uint16_t key, uint32_t mods);
    Driver& driver() { return driver_; }
    Wusel& app() { return *app_; }
    // The window a box belongs to: the active one of the program, else the game window.
    HWND ownerForBoxes() const;
    // The native window of form, null before it was first shown.
    HWND windowOf(const Form& form) const;
    // The window that owns form's: the taskbar entry, or for a side window the game window.
    HWND ownerOf(const Form& form);
    HWND taskbarEntry() const { return taskbar_->hwnd(); }
    // Paints what is pending in every window now; the frames painted so far.
    void paintNow();
    int64_t framesPainted() const { return frames_; }
    void countFrame() { ++frames_; }
    // Sees every message of the loop first; true swallows it (a replay takes the input).
    std::function<bool(const MSG&)> messageFilter;
    // The font of the native controls, at a whole factor.
    HFONT controlFont(int scale);
    // The check mark beside the caption of an OK button, at a whole factor.
    HICON okGlyph(int scale);

    // Host
    void showMessage(std::string_view text) override;
    void showError(std::string_view text) override;
    bool confirm(std::string_view question) override;
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) override;
    void playRecording(std::string_view name, uint16_t flags) override;
    void openUrl(std::string_view url) override;
    [[noreturn]] void endProgram(int exitCode) override;

private:
    // The hidden window whose timer is the one wake-up.
    class Clock : public Window {
    public:
        explicit Clock(Driver& driver);
        void arm(std::optional<int64_t> inMs);

    protected:
        LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    private:
        Driver& driver_;
    };

    int64_t wallNs() override;
    void armWakeUp(std::optional<int64_t> inMs) override { clock_->arm(inMs); }
    void present() override;

    FormWindow& window(size_t i);  // the native window of core window i, made on first show
    void follow(size_t i, bool visible);
    bool taken(const MSG& msg);  // a key the window of a control takes before the control
    static void runWithoutInput(std::chrono::milliseconds ms);
    // Shows a message or question box; the index of the button chosen.
    int runBox(const ModalBox& facts, BoxKind kind);

    ScoreStore& store_;
    GlyphTextRenderer text_;
    Driver driver_{*this};
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<TaskbarEntry> taskbar_;
    std::unique_ptr<Wusel> app_;
    std::unique_ptr<WindowSet> windowSet_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
    std::map<int, HFONT> fonts_;      // by factor
    std::map<int, HICON> okGlyphs_;  // by factor
    LARGE_INTEGER frequency_{};
    int64_t frames_ = 0;
};

}  // namespace wuselix
