#include "win/FormWindow.h"

#include "shell/InputLine.h"
#include "shell/Modifiers.h"
#include "toolkit/Form.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace wuselix {

namespace {
struct Framing {
    DWORD style, exStyle;
};
// A tool window has a small caption and a close box, a dialog frame a close box, a sizable
// window minimise and maximise too; a window without border is a bare rectangle.
Framing framingOf(BorderStyle border) {
    constexpr DWORD titled = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    switch (border) {
    case BorderStyle::Sizeable: return {WS_OVERLAPPEDWINDOW, 0};
    case BorderStyle::ToolWindow: return {titled, WS_EX_TOOLWINDOW};
    case BorderStyle::Dialog: return {titled, WS_EX_DLGMODALFRAME};
    case BorderStyle::None: return {WS_POPUP, 0};
    }
    return {WS_OVERLAPPEDWINDOW, 0};
}
bool held(int key) { return (GetKeyState(key) & 0x8000) != 0; }
}  // namespace

void FormWindow::make(HMENU menu) {
    const Framing f = framingOf(form_.Border);
    RECT outer{0, 0, form_.ClientWidth(), form_.ClientHeight()};
    AdjustWindowRectEx(&outer, f.style, menu != nullptr, f.exStyle);
    OffsetRect(&outer, form_.Left - outer.left, form_.Top - outer.top);
    create(f.exStyle, f.style, wide(form_.Caption), outer, nullptr, menu);
}

void FormWindow::showAsAsked() {
    if (form_.State == WindowState::Maximized) {
        ShowWindow(hwnd(), SW_SHOWMAXIMIZED);
    } else {
        // Where the window asked to be: its design place, or centred as it was shown.
        SetWindowPos(hwnd(), HWND_TOP, form_.Left, form_.Top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    SetForegroundWindow(hwnd());
}

bool FormWindow::keyEvent(bool down, WPARAM key) {
    shell_.key(form_, down, static_cast<uint16_t>(key), modifiersHeld());
    return true;
}

uint32_t modifiersHeld() {
    return shiftState(Held{held(VK_SHIFT), held(VK_MENU), held(VK_CONTROL), held(VK_LBUTTON), held(VK_RBUTTON),
                           held(VK_MBUTTON)});
}

LRESULT FormWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CLOSE:
        shell_.input(formLine("close", form_), [this] { form_.closeBox(); });
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wp < 256 && keyEvent(msg == WM_KEYDOWN, wp)) return 0;
        break;
    default: break;
    }
    return Window::handle(msg, wp, lp);
}

}  // namespace wuselix
