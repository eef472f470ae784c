#pragma once
// The browser shell: the program's outside world in a page. The shared Driver runs the
// clock; this shell gives it the page's clock, one wake-up and the canvases. One loop takes
// the page's queued input into the core and sleeps until the wake-up is due or the page
// wakes it; a modal box is the same loop inside the core's call, sleeping through Asyncify,
// so timers keep ticking while the box is open.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Driver.h"
#include "support/GlyphTextRenderer.h"
#include "support/MemoryScoreStore.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"
#include "web/Page.h"
#include "web/SideView.h"
#include "web/WebScoreStore.h"

namespace wuselix {

class DemoStage;
class Form;
class Wusel;

class WebShell : public Host, private Platform {
public:
    WebShell();
    ~WebShell() override;
    // Shows the intro and runs the program, or replays in it the recording the page reloaded
    // for; returns only when it ends.
    [[noreturn]] void run();

    Driver& driver() { return driver_; }
    Wusel& app() { return *app_; }
    // The loop's second wake-up, a replay's: onStep runs once, inMs from now.
    void armStep(int64_t inMs);
    std::function<void()> onStep;
    // Sees every input of the page first; true swallows it (a replay takes the input).
    std::function<bool(const page::Event&)> inputFilter;
    int64_t framesPresented() const { return frames_; }

    void showMessage(std::string_view text) override;
    void showError(std::string_view text) override;
    bool confirm(std::string_view question) override;
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) override;
    void playRecording(std::string_view name, uint16_t flags) override;
    void openUrl(std::string_view url) override;
    [[noreturn]] void endProgram(int exitCode) override;

private:
    // Platform
    int64_t wallNs() override;
    void armWakeUp(std::optional<int64_t> inMs) override;
    void present() override;

    // One turn of the loop: the queued input, else the wake-up due, else sleep (at most
    // napMs when given).
    void serve(bool outermost, std::optional<int64_t> napMs = std::nullopt);
    void takeInput();
    void take(const page::Event& e);
    void clickAt(Form& form, int32_t x, int32_t y);
    // A recording dropped on the page: replayed after a reload, or why it cannot be.
    void offerReplay();
    void sendMenu();
    // Shows a box and runs the loop until it has closed; the button's place, -1 for none.
    int32_t runBox(const ModalBox& facts);

    GlyphTextRenderer text_;
    WebScoreStore userStore_;
    MemoryScoreStore replayStore_;  // a replay never touches the player's highscore list
    std::unique_ptr<Wusel> app_;
    std::unique_ptr<DemoStage> stage_;
    Driver driver_{*this};
    std::optional<double> wakeAt_, stepAt_;  // page clock in ms
    int64_t frames_ = 0;                     // presents that changed a canvas
    std::string menuFlags_, gameCaption_;
    std::vector<SideView> sides_;  // help, cheat console, highscore list
};

}  // namespace wuselix
