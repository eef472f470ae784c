/*
 * Builds the game on a port's store and turns its requests for boxes, sounds and the end into the
 * port's own virtual calls. makeProgram must come before runProgram, which uses the app_ it
 * creates. Message, error, question and input boxes all pass through runBox, which has the driver
 * run what makeBox returned and then reads the button and text from it.
 */
#include "shell/PortHost.h"

#include <cstdio>
#include <cstdlib>

#include "program/Wusel.h"
#include "shell/BoxAnswer.h"
#include "shell/InputLine.h"
#include "toolkit/Form.h"

namespace wuselix {

PortHost::PortHost() = default;
PortHost::~PortHost() = default;

void PortHost::makeProgram(ScoreStore& store, const Rect& desktop,
                           const std::function<void(size_t, bool)>& shown,
                           const std::function<void(size_t)>& front) {
    // The callback keeps a bare pointer to this host, so the store must not wait through it once
    // the host is gone.
    store.waitWhileLocked = [this](std::chrono::milliseconds ms) { waitWithoutInput(ms); };
    app_ = std::make_unique<Wusel>(*this, store, text_);
    driver_.attach(app_->scheduler);
    app_->Desktop = desktop;
    windowSet_ = std::make_unique<WindowSet>(*app_, shown, front);
}

void PortHost::runProgram() {
    driver_.perform([this] { app_->run(); });
}

int PortHost::runBox(const ModalBox& facts, std::string* text) {
    const std::unique_ptr<PortBox> box = makeBox(facts);
    driver_.runBox(
        *box, facts.kind, [&] { box->run(); },
        [&] { return boxAnswer(facts.kind, box->chosen(), box->text()); });
    if (text) *text = box->text();
    return box->chosen();
}

void PortHost::showMessage(std::string_view text) { runBox(messageBox(Wusel::Title, text)); }

void PortHost::showError(std::string_view text) { runBox(errorBox(Wusel::Title, text)); }

// Button 0 means yes; a box closed without a button gives -1 and so counts as no.
bool PortHost::confirm(std::string_view question) { return runBox(confirmBox(question)) == 0; }

std::optional<std::string> PortHost::inputBox(std::string_view caption, std::string_view prompt,
                                              std::string_view initial) {
    std::string text;
    // The qualified name reaches the free function that builds the facts; unqualified, this member
    // would be found instead. An empty text confirmed with button 0 comes back as an empty string,
    // not as nullopt.
    if (runBox(wuselix::inputBox(caption, prompt, initial), &text) != 0) return std::nullopt;
    return text;
}

void PortHost::playRecording(std::string_view name, uint16_t flags) {
    if (driver_.soundOn()) play(name, flags);
}

void PortHost::endProgram(int exitCode) {
    driver_.programEnding(exitCode);  // a replay runs its last checks and ends the program itself
    exitNow(exitCode);
    __builtin_unreachable();  // a virtual call keeps no [[noreturn]] of its own
}

void PortHost::exitNow(int exitCode) {
    // _Exit runs no destructors and need not flush stdio, so buffered output is written out first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace wuselix
