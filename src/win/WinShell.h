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

#include "shell/PortHost.h"
#include "win/TaskbarEntry.h"
#include "win/TimerWindow.h"
#include "win/Window.h"

namespace wuselix {

class Form;
class FormWindow;
class Wusel;

class WinShell : public PortHost {
public:
    explicit WinShell(ScoreStore& store);
    ~WinShell() override;

    // Creates the program and shows its first window, the intro.
    void start();
    // The message loop; returns only if the loop ends without the program ending itself.
    int run();
    // The window a box belongs to: the active one of the program, else the game window.
    HWND ownerForBoxes() const;
    // The native window of form, null before it was first shown.
    HWND windowOf(const Form& form) const;
    // The window that owns form's: the taskbar entry, or for a side window the game window.
    HWND ownerOf(const Form& form);
    // The title the window of form shows, or the system names it by.
    std::string_view titleOf(const Form& form) const { return windowSet_->title(windowSet_->indexOf(form)); }
    HWND taskbarEntry() const { return taskbar_->hwnd(); }
    // Paints what is pending in every window now.
    void paintNow();
    // Sees every message of the loop first; true swallows it (a replay takes the input).
    std::function<bool(const MSG&)> messageFilter;
    // The font of the native controls, at a whole factor.
    HFONT controlFont(int scale);
    // The check mark beside the caption of an OK button, at a whole factor.
    HICON okGlyph(int scale);

    void openUrl(std::string_view url) override;

private:
    int64_t wallNs() override;
    void armWakeUp(std::optional<int64_t> inMs) override { clock_->arm(inMs); }
    void present() override;

    FormWindow& window(size_t i);  // the native window of core window i, made on first show
    void follow(size_t i, bool visible);
    bool taken(const MSG& msg);  // a key the window of a control takes before the control
    void waitWithoutInput(std::chrono::milliseconds ms) override;
    // A message or question box (Boxes.cpp), an input box (InputBox.cpp).
    std::unique_ptr<PortBox> makeBox(const ModalBox& facts) override;
    std::unique_ptr<PortBox> makeInputBox(const ModalBox& facts);
    void play(std::string_view name, uint16_t flags) override;

    ScoreStore& store_;
    std::unique_ptr<TimerWindow> clock_;  // the one wake-up
    std::unique_ptr<TaskbarEntry> taskbar_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
    std::map<int, HFONT> fonts_;     // by factor
    std::map<int, HICON> okGlyphs_;  // by factor
    LARGE_INTEGER frequency_{};
};

}  // namespace wuselix
