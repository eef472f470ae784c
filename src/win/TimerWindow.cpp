/*
 * Turns a requested delay into one call of due_: a positive delay through timer 1, zero or less
 * through a posted WM_APP.
 */
#include "win/TimerWindow.h"

#include <algorithm>

namespace wuselix {

TimerWindow::TimerWindow(std::function<void()> due) : due_(std::move(due)) {
    create(0, 0, L"", RECT{}, HWND_MESSAGE, nullptr);
}

void TimerWindow::arm(std::optional<int64_t> inMs) {
    KillTimer(hwnd(), 1);
    if (!inMs) return;
    if (*inMs > 0) {
        SetTimer(hwnd(), 1, static_cast<UINT>(std::min<int64_t>(*inMs, 1 << 30)), nullptr);
    } else if (!posted_) {
        PostMessageW(hwnd(), WM_APP, 0, 0);
        posted_ = true;
    }
}

LRESULT TimerWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) KillTimer(hwnd(), 1);  // one shot: the next is armed anew
    // Cleared before due_ runs, so that an arm(0) made inside the callback can post again.
    if (msg == WM_APP) posted_ = false;
    if (msg != WM_TIMER && msg != WM_APP) return Window::handle(msg, wp, lp);
    due_();
    return 0;
}

}  // namespace wuselix
