// The input box: a small dialog window with the caption, the prompt, an edit line holding
// the preset (selected, at most 255 characters), OK and Abbrechen, by the factor of the
// window it belongs to. Its own modal loop dispatches the clock's timer like the message
// boxes do.
#include <windows.h>

#include "win/Scale.h"
#include "win/Utf16.h"
#include "win/WinShell.h"
#include "win/Window.h"

namespace wuselix {

namespace {
// Serves as the edit line's control id; the buttons use IDOK and IDCANCEL, which handle() tells
// apart.
constexpr int kEditId = 100;

// Lays out its controls in the constructor, shows itself only in run(), and keeps the answer in
// result_ for chosen() and text() to read afterwards.
class InputDialog : public Window, public PortBox {
public:
    InputDialog(const ModalBox& facts, HWND owner, WinShell& shell) : owner_(owner) {
        const int s = scaleOf(owner);
        HFONT font = shell.controlFont(s);
        constexpr int w = 340, h = 130;
        RECT outer{0, 0, w * s, h * s};
        constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        // The client size becomes an outer size with the frame for the factor's own DPI: at factor
        // 2 the client is 680 by 260 and the frame that of 192 DPI.
        AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, dpiOf(s));
        RECT around;
        GetWindowRect(owner ? owner : GetDesktopWindow(), &around);
        // Centres the box on the owner, or on the desktop without one. The frame adjustment leaves
        // outer.left and outer.top negative, so they are subtracted: around an owner from 0 to
        // 1000, a box 360 wide ends up at left 320.
        OffsetRect(&outer, (around.left + around.right - (outer.right - outer.left)) / 2 - outer.left,
                   (around.top + around.bottom - (outer.bottom - outer.top)) / 2 - outer.top);
        create(WS_EX_DLGMODALFRAME, style, wide(facts.caption), outer, owner, nullptr);
        auto child = [&](const wchar_t* cls, const std::string& text, DWORD kind, int id, int x, int y,
                         int cw, int ch) {
            // Comparing through std::wstring compares the class names' characters; two plain
            // pointers would compare addresses.
            HWND c = CreateWindowExW(cls == std::wstring(L"EDIT") ? WS_EX_CLIENTEDGE : 0, cls,
                                     wide(text).c_str(), WS_CHILD | WS_VISIBLE | kind, x * s, y * s, cw * s,
                                     ch * s, hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     GetModuleHandleW(nullptr), nullptr);
            SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
            return c;
        };
        child(L"STATIC", facts.text, SS_NOPREFIX, -1, 12, 10, w - 24, 36);
        edit_ = child(L"EDIT", facts.preset, WS_TABSTOP | ES_AUTOHSCROLL, kEditId, 12, 50, w - 24, 22);
        child(L"BUTTON", facts.buttons.front(), WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, w - 172, 92, 75, 25);
        child(L"BUTTON", facts.buttons.back(), WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL, w - 87, 92, 75, 25);
        SendMessageW(edit_, EM_LIMITTEXT, 255, 0);
        // Selects the whole preset, so that the first key typed replaces it.
        SendMessageW(edit_, EM_SETSEL, 0, -1);
    }

    // Shows the box until it closes: the text for OK, nullopt for every other way.
    void run() override {
        if (owner_) EnableWindow(owner_, FALSE);
        ShowWindow(hwnd(), SW_SHOW);
        SetFocus(edit_);
        MSG msg;
        while (!done_ && GetMessageW(&msg, nullptr, 0, 0) > 0)
            if (!IsDialogMessageW(hwnd(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        // The owner is enabled before the box is hidden; while it is still disabled, the platform
        // would pass the activation to some other window.
        if (owner_) EnableWindow(owner_, TRUE);
        ShowWindow(hwnd(), SW_HIDE);
        if (owner_) SetActiveWindow(owner_);
    }
    // Whether a result exists decides, not its length: OK on an empty line still gives 0, and
    // text() is then empty just as it is after a cancel.
    int chosen() const override { return result_ ? 0 : -1; }
    std::string text() const override { return result_.value_or(""); }

    // These three end the box from code as its buttons would: the first takes what is typed now,
    // the second always cancels, the third sets the given result.
    void closeOk() override { finish(typed()); }
    void closeYesNo(bool) override { finish(std::nullopt); }
    void closeInput(const std::optional<std::string>& text) override { finish(text); }

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_COMMAND && LOWORD(wp) == IDOK) return finish(typed()), 0;
        // WM_CLOSE is answered here and not passed to the base class, so the close box takes the
        // same way out as the cancel button.
        if ((msg == WM_COMMAND && LOWORD(wp) == IDCANCEL) || msg == WM_CLOSE) return finish(std::nullopt), 0;
        return Window::handle(msg, wp, lp);
    }

private:
    std::string typed() const { return textOf(edit_); }
    // Only records the outcome; the loop in run() sees done_ once the current message has been
    // handled, and hides the window itself.
    void finish(std::optional<std::string> r) {
        result_ = std::move(r);
        done_ = true;
    }

    HWND owner_;
    HWND edit_ = nullptr;
    bool done_ = false;
    std::optional<std::string> result_;
};
}  // namespace

std::unique_ptr<PortBox> WinShell::makeInputBox(const ModalBox& facts) {
    return std::make_unique<InputDialog>(facts, ownerForBoxes(), *this);
}

}  // namespace wuselix
