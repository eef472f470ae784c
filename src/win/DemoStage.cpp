/*
 * Ties a replay to the native shell: the shell's messages pass through filter, which reports keys,
 * clicks and wheel turns to the base stage, and the stage's timing, painting and snapshots are
 * carried out here with the Windows API.
 */
#include "win/DemoStage.h"

#include "toolkit/PictureFile.h"
#include "win/FormWindow.h"
#include "win/ShowPixels.h"
#include "win/WinShell.h"

namespace wuselix {

DemoStage::DemoStage(Replay& replay, WinShell& shell) : ReplayStage(replay, shell), shell_(shell) {
    // The lambda holds this, so it must not be called once the stage is gone.
    shell.messageFilter = [this](const MSG& msg) { return filter(msg); };
}

void DemoStage::armStep(int64_t inMs) { timer_.arm(inMs); }

void DemoStage::showFrame() { shell_.paintNow(); }

// Copies the client area as the window shows it, at its size in screen pixels and without the
// frame.
bool DemoStage::snapshot(const Form& form, const std::string& path) {
    const HWND w = shell_.windowOf(form);
    RECT c;
    if (!w || !GetClientRect(w, &c)) return false;
    Surface shown(c.right, c.bottom);
    HDC screen = GetDC(w);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, shown.width(), shown.height());
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shown.width(), shown.height(), screen, 0, 0, SRCCOPY);
    BITMAPINFO info = topDownPicture(shown.width(), shown.height());
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(shown.height()), shown.data(), &info, DIB_RGB_COLORS);
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(w, screen);
    return writePpm(path, shown);
}

bool DemoStage::filter(const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN: return swallows(msg.wParam == VK_ESCAPE ? Input::escape : Input::other);
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL: return swallows(Input::other);
    default: return false;
    }
}

}  // namespace wuselix
