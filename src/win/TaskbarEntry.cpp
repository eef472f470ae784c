#include "win/TaskbarEntry.h"

#include "win/Utf16.h"

namespace wuselix {

TaskbarEntry::TaskbarEntry(std::string_view title) {
    // Of no size in the middle of the screen; a caption and a minimise box, so that the
    // taskbar offers to minimise, restore and close it.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    create(0, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, wide(title), RECT{x, y, x, y}, nullptr,
           nullptr);
    ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
}

LRESULT TaskbarEntry::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE && !HIWORD(wp))
            if (HWND last = GetLastActivePopup(hwnd()); last != hwnd() && IsWindowVisible(last))
                SetForegroundWindow(last);
        return 0;
    case WM_SIZE:  // minimised, or restored from that
        if ((wp == SIZE_MINIMIZED || wp == SIZE_RESTORED) && (wp == SIZE_MINIMIZED) != minimised_) {
            minimised_ = wp == SIZE_MINIMIZED;
            if (onMinimised) onMinimised(minimised_);
        }
        return 0;
    case WM_CLOSE:  // the taskbar's "Close": as the close box of the window shown
        if (HWND last = GetLastActivePopup(hwnd()); last != hwnd()) PostMessageW(last, WM_CLOSE, 0, 0);
        return 0;
    default: return Window::handle(msg, wp, lp);
    }
}

}  // namespace wuselix
