#include "win/SurfaceWindow.h"

#include <vector>

#include "game/TForm1.h"
#include "shell/HitTest.h"
#include "shell/Presentation.h"
#include "toolkit/VirtualKeys.h"
#include "win/ShowPixels.h"
#include "win/WinShell.h"

namespace wuselix {

SurfaceWindow::SurfaceWindow(Form& form, WinShell& shell, TForm1* game) : FormWindow(form, shell) {
    if (game) menu_ = std::make_unique<MainMenu>(*game, shell);
    make(menu_ ? menu_->handle() : nullptr);
}

Rect SurfaceWindow::target() const {
    const Surface& s = *form_.surface();
    if (!menu_)
        return Rect{0, 0, s.width() * scale(), s.height() * scale()};  // the intro's from the top-left
    RECT c;
    GetClientRect(hwnd(), &c);
    return fitted(s.width(), s.height(), c.right, c.bottom);
}

void SurfaceWindow::refresh() {
    Surface& s = *form_.surface();
    if (s.changes().empty()) return;
    if (!IsWindowVisible(hwnd())) return s.clearChanges();
    for (const Rect& r : takeDamage(s, target())) {
        const RECT w{r.left, r.top, r.right, r.bottom};
        InvalidateRect(hwnd(), &w, FALSE);
    }
}

// Each rectangle of the update region is painted on its own, from the surface rows and
// columns its window pixels show (the clip of the paint keeps the drawing inside it); the
// border around the scene is black.
void SurfaceWindow::paint() {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hwnd(), region, FALSE);
    std::vector<RECT> rects;
    if (const DWORD size = GetRegionData(region, 0, nullptr)) {
        std::vector<char> data(size);
        auto* rd = reinterpret_cast<RGNDATA*>(data.data());
        GetRegionData(region, size, rd);
        const auto* first = reinterpret_cast<const RECT*>(rd->Buffer);
        rects.assign(first, first + rd->rdh.nCount);
    }
    DeleteObject(region);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    const Surface& s = *form_.surface();
    const Rect t = target();
    SetStretchBltMode(dc, COLORONCOLOR);
    for (const RECT& w : rects) {
        FillRect(dc, &w, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        showScaled(dc, s, t, Rect{w.left, w.top, w.right, w.bottom});
    }
    EndPaint(hwnd(), &ps);
    shell_.countFrame();
}

void SurfaceWindow::click(int x, int y) { shell_.driver().click(controlAtShown(form_, target(), x, y)); }

// F11 is the desktop's: the game window covers its monitor without frame or menu and the
// playfield scales up; again, and it is back where it was. The game never hears of it.
void SurfaceWindow::toggleFullScreen() {
    const LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
    if (!fullScreen_) {
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        normal_.length = sizeof normal_;
        GetWindowPlacement(hwnd(), &normal_);
        GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &mi);
        SetWindowLongPtrW(hwnd(), GWL_STYLE, (style & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
        SetMenu(hwnd(), nullptr);
        const RECT& m = mi.rcMonitor;
        SetWindowPos(hwnd(), HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top,
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    } else {
        SetWindowLongPtrW(hwnd(), GWL_STYLE, (style & ~WS_POPUP) | WS_OVERLAPPEDWINDOW);
        SetMenu(hwnd(), menu_->handle());
        SetWindowPlacement(hwnd(), &normal_);
        SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    }
    fullScreen_ = !fullScreen_;
    InvalidateRect(hwnd(), nullptr, FALSE);
}

bool SurfaceWindow::keyEvent(bool down, WPARAM key) {
    if (menu_ && key == vk::F11) {
        if (!down) toggleFullScreen();  // once per press: a held key repeats only its down
        return true;
    }
    return FormWindow::keyEvent(down, key);
}

LRESULT SurfaceWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;  // every pixel is painted
    case WM_SIZE: InvalidateRect(hwnd(), nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN: click(static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))); return 0;
    case WM_INITMENUPOPUP:
        if (menu_) menu_->update(reinterpret_cast<HMENU>(wp));
        return 0;
    case WM_COMMAND:
        if (menu_ && HIWORD(wp) == 0 && menu_->choose(LOWORD(wp))) return 0;
        break;
    default: break;
    }
    return FormWindow::handle(msg, wp, lp);
}

}  // namespace wuselix
