// The message, question and error boxes: the platform's MessageBoxW with the caption, text,
// icon and button captions the core describes. The box's own modal loop dispatches the
// clock's timer, so the enabled timers keep ticking while it is open.
#include <windows.h>

#include "shell/BoxAnswer.h"
#include "shell/Demo.h"
#include "win/Utf16.h"
#include "win/WinShell.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
UINT iconFlag(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::None: return 0;
    case BoxIcon::Question: return MB_ICONQUESTION;
    case BoxIcon::Error: return MB_ICONERROR;
    }
    return 0;
}

// The box being opened: a hook names its buttons as the core does ("&Ja", "&Nein") when
// it activates, and keeps its window for a replay that closes it.
class MessageBoxShown : public ShownBox {
public:
    explicit MessageBoxShown(const ModalBox& facts) : facts_(facts) {}
    // From now on the next window activated is this box.
    void watch() {
        opening_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, activated, nullptr, GetCurrentThreadId());
    }
    ~MessageBoxShown() override {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (opening_ == this) opening_ = nullptr;
    }
    void closeOk() override { close(IDOK); }
    void closeYesNo(bool yes) override { close(yes ? IDYES : IDNO); }
    void closeInput(const std::optional<std::string>&) override { close(IDOK); }

private:
    static LRESULT CALLBACK activated(int code, WPARAM wp, LPARAM lp) {
        MessageBoxShown* self = opening_;
        if (code == HCBT_ACTIVATE && self && !self->box_) {
            self->box_ = reinterpret_cast<HWND>(wp);
            const auto& b = self->facts_.buttons;
            if (b.size() == 2) {
                SetDlgItemTextW(self->box_, IDYES, wide(b[0]).c_str());
                SetDlgItemTextW(self->box_, IDNO, wide(b[1]).c_str());
            } else if (!b.empty()) {
                SetDlgItemTextW(self->box_, IDOK, wide(b[0]).c_str());
            }
            if (self->closeWith_) PostMessageW(self->box_, WM_COMMAND, self->closeWith_, 0);
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    // A replay may answer before the box is on screen: then it closes as soon as it is.
    void close(int id) {
        closeWith_ = id;
        if (box_) PostMessageW(box_, WM_COMMAND, static_cast<WPARAM>(id), 0);
    }

    static inline MessageBoxShown* opening_ = nullptr;
    const ModalBox& facts_;
    HHOOK hook_ = nullptr;
    HWND box_ = nullptr;
    int closeWith_ = 0;
};
}  // namespace

int WinShell::runBox(const ModalBox& facts, BoxKind kind) {
    const bool yesNo = facts.buttons.size() == 2;
    const UINT type = (yesNo ? MB_YESNO : MB_OK) | iconFlag(facts.icon) | MB_APPLMODAL;
    int result = 0;
    MessageBoxShown shown(facts);
    driver_.runBox(
        shown, kind,
        [&] {
            shown.watch();
            result = MessageBoxW(ownerForBoxes(), wide(facts.text).c_str(), wide(facts.caption).c_str(), type);
        },
        [&] { return boxAnswer(kind, result == IDYES ? 0 : 1); });
    return yesNo ? (result == IDYES ? 0 : 1) : 0;
}

void WinShell::showMessage(std::string_view text) { runBox(messageBox(Wusel::Title, text), BoxKind::Message); }

void WinShell::showError(std::string_view text) { runBox(errorBox(Wusel::Title, text), BoxKind::Error); }

bool WinShell::confirm(std::string_view question) { return runBox(confirmBox(question), BoxKind::Confirm) == 0; }

}  // namespace wuselix
