// The message, question and error boxes: the platform's MessageBoxW with the caption, text,
// icon and button captions the core describes. The box's own modal loop dispatches the
// clock's timer, so the enabled timers keep ticking while it is open.
#include <windows.h>

#include "shell/ShownText.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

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
class MessageBoxShown : public PortBox {
public:
    MessageBoxShown(const ModalBox& facts, HWND owner) : facts_(facts), owner_(owner) {}
    void run() override {
        // From now on the next window activated is this box.
        opening_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, activated, nullptr, GetCurrentThreadId());
        const UINT type =
            (facts_.buttons.size() == 2 ? MB_YESNO : MB_OK) | iconFlag(facts_.icon) | MB_APPLMODAL;
        result_ =
            MessageBoxW(owner_, wide(shownText(facts_.text)).c_str(), wide(facts_.caption).c_str(), type);
    }
    // A message's one button, or Yes or No.
    int chosen() const override { return facts_.buttons.size() == 2 && result_ != IDYES ? 1 : 0; }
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
    const ModalBox facts_;
    HWND owner_;
    int result_ = 0;
    HHOOK hook_ = nullptr;
    HWND box_ = nullptr;
    int closeWith_ = 0;
};
}  // namespace

std::unique_ptr<PortBox> WinShell::makeBox(const ModalBox& facts) {
    if (facts.kind == BoxKind::Input) return makeInputBox(facts);
    return std::make_unique<MessageBoxShown>(facts, ownerForBoxes());
}

}  // namespace wuselix
