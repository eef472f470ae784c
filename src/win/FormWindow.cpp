#include "win/FormWindow.h"

#include "shell/Modifiers.h"
#include "toolkit/Form.h"
#include "win/Scale.h"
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

RECT FormWindow::outerAt(int left, int top, UINT dpi) const {
    RECT outer{0, 0, form_.ClientWidth() * scale_, form_.ClientHeight() * scale_};
    const Framing f = framingOf(form_.Border);
    AdjustWindowRectExForDpi(&outer, f.style, hasMenu_, f.exStyle, dpi);
    OffsetRect(&outer, left - outer.left, top - outer.top);
    return outer;
}

// The frame as the window really has it may differ from the platform's reckoning (a menu bar
// on two lines, a frame of another DPI): the client area is measured and set right.
void FormWindow::fitClient() {
    RECT outer, client;
    GetWindowRect(hwnd(), &outer);
    GetClientRect(hwnd(), &client);
    const int dw = form_.ClientWidth() * scale_ - client.right,
              dh = form_.ClientHeight() * scale_ - client.bottom;
    if (dw || dh)
        SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left + dw, outer.bottom - outer.top + dh,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The intro and the game window belong to the program's taskbar entry, the side windows to
// the game window. The intro has no caption bar; where the system names it all the same, it
// is the program.
void FormWindow::make(HMENU menu) {
    const Framing f = framingOf(form_.Border);
    scale_ = scaleOf(nullptr);
    hasMenu_ = menu != nullptr;
    const RECT outer = outerAt(form_.Left * scale_, form_.Top * scale_, GetDpiForSystem());
    create(f.exStyle, f.style, wide(shell_.titleOf(form_)), outer, shell_.ownerOf(form_), menu);
    if (form_.Border != BorderStyle::None) fitClient();
}

void FormWindow::showAsAsked() {
    if (form_.State == WindowState::Maximized) {
        ShowWindow(hwnd(), SW_SHOWMAXIMIZED);
    } else {
        // Where the window asked to be: its design place, or centred as it was shown.
        SetWindowPos(hwnd(), HWND_TOP, form_.Left * scale_, form_.Top * scale_, 0, 0,
                     SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    SetForegroundWindow(hwnd());
}

// Moved to a screen of another DPI, or the DPI changed: the window takes the new factor where
// the system suggests it be, at the core's size times that factor (maximised or full screen,
// it keeps its size).
void FormWindow::followDpi(UINT dpi, const RECT& suggested) {
    scale_ = wholeScale(dpi);
    if (!IsZoomed(hwnd()) && (GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_CAPTION)) {
        const RECT outer = outerAt(suggested.left, suggested.top, dpi);
        SetWindowPos(hwnd(), nullptr, outer.left, outer.top, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
        fitClient();
    }
    rescaled();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

bool FormWindow::keyEvent(bool down, WPARAM key) {
    shell_.driver().key(form_, down, static_cast<uint16_t>(key), modifiersHeld());
    return true;
}

uint32_t modifiersHeld() {
    return shiftState(Held{held(VK_SHIFT), held(VK_MENU), held(VK_CONTROL), held(VK_LBUTTON),
                           held(VK_RBUTTON), held(VK_MBUTTON)});
}

LRESULT FormWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CLOSE: shell_.driver().close(form_); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wp < 256 && keyEvent(msg == WM_KEYDOWN, wp)) return 0;
        break;
    case WM_DPICHANGED: followDpi(LOWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
    case WM_SYSCOMMAND:
        // Minimised, the window's owner, the taskbar entry, goes down and takes it along.
        if ((wp & 0xFFF0) == SC_MINIMIZE && GetWindow(hwnd(), GW_OWNER) == shell_.taskbarEntry()) {
            ShowWindow(shell_.taskbarEntry(), SW_MINIMIZE);
            return 0;
        }
        break;
    default: break;
    }
    return Window::handle(msg, wp, lp);
}

}  // namespace wuselix
