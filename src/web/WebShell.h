#pragma once
// The browser shell: the program's outside world in a page. One loop drives the clock
// from the wall clock, takes the page's queued input into the core and hands changed
// pixels to the page's canvases; a modal box is the same loop inside the core's call,
// sleeping through Asyncify, so timers keep ticking while the box is open.
#include <memory>
#include <string>
#include <vector>

#include "support/GlyphTextRenderer.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"
#include "web/SideView.h"
#include "web/WebScoreStore.h"

namespace wuselix {

class Form;
class Wusel;

class WebShell : public Host {
public:
    WebShell();
    ~WebShell() override;
    // Shows the intro and runs the program; returns only when it ends.
    [[noreturn]] void run();

    void showMessage(std::string_view text) override;
    void showError(std::string_view text) override;
    bool confirm(std::string_view question) override;
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) override;
    void playRecording(std::string_view name, uint16_t flags) override;
    void openUrl(std::string_view url) override;
    [[noreturn]] void endProgram(int exitCode) override;

private:
    void takeInput();  // every queued input, each at the virtual time it is taken
    void catchUp();
    void clickAt(Form& form, int32_t x, int32_t y);
    int64_t virtualNow();
    void present();
    void sendMenu();
    void sleepUntilDue();
    int32_t runBox(const ModalBox& facts);  // the button's place, -1 for none

    GlyphTextRenderer text_;
    WebScoreStore store_;
    std::unique_ptr<Wusel> app_;
    double started_ = 0;   // wall clock at the start, in ms
    int64_t offset_ = 0;   // wall time the clock has skipped after a stall
    std::string menuFlags_, gameCaption_;
    std::vector<SideView> sides_;  // help, cheat console, highscore list
};

}  // namespace wuselix
