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

#include "shell/PortHost.h"
#include "shell/Program.h"
#include "web/Page.h"
#include "web/SideView.h"
#include "web/WebScoreStore.h"

namespace wuselix {

class Form;
class Wusel;

class WebShell : public PortHost {
public:
    WebShell();
    ~WebShell() override;
    // Shows the intro and runs the program, or replays in it the recording the page reloaded
    // for; returns only when it ends.
    [[noreturn]] void run();

    // The loop's second wake-up, a replay's: onStep runs once, inMs from now.
    void armStep(int64_t inMs);
    std::function<void()> onStep;
    // Sees every input of the page first; true swallows it (a replay takes the input).
    std::function<bool(const page::Event&)> inputFilter;

    void openUrl(std::string_view url) override;

private:
    int64_t wallNs() override;
    void armWakeUp(std::optional<int64_t> inMs) override;
    void present() override;

    // One turn of the loop: the queued input, else the wake-up due, else sleep (at most
    // napMs when given).
    void serve(bool outermost, std::optional<int64_t> napMs = std::nullopt);
    void takeInput();
    void followPage();
    static Rect pageRect();
    void take(const page::Event& e);
    void clickAt(Form& form, int32_t x, int32_t y);
    // A recording dropped on the page: replayed after a reload, or why it cannot be.
    void offerReplay();
    void sendMenu();
    // A box on the page, open while the loop runs.
    std::unique_ptr<PortBox> makeBox(const ModalBox& facts) override;
    void play(std::string_view name, uint16_t flags) override;
    // Waiting for another tab's lock the game goes on, the player's input held back.
    void waitWithoutInput(std::chrono::milliseconds ms) override { serve(false, ms.count()); }
    // The page says how the program ended.
    [[noreturn]] void exitNow(int exitCode) override;

    WebScoreStore userStore_;
    Program program_;
    std::optional<double> wakeAt_, stepAt_;  // page clock in ms
    std::string menuFlags_;
    std::vector<SideView> sides_;  // help, cheat console, highscore list
};

}  // namespace wuselix
