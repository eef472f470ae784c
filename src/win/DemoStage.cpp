#include "win/DemoStage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "win/FormWindow.h"
#include "win/ShowPixels.h"
#include "win/WinShell.h"

namespace wuselix {

DemoStage::DemoStage(Replay& replay, WinShell& shell) : ReplayStage(replay, shell), shell_(shell) {
    create(0, 0, L"", RECT{}, HWND_MESSAGE, nullptr);
    shell.messageFilter = [this](const MSG& msg) { return filter(msg); };
}

void DemoStage::armStep(int64_t inMs) {
    // A step due now comes as a posted message, ahead of the timer's coarser grain.
    if (inMs <= 0) {
        KillTimer(hwnd(), 1);
        if (!posted_) PostMessageW(hwnd(), WM_APP, 0, 0);
        posted_ = true;
        return;
    }
    SetTimer(hwnd(), 1, static_cast<UINT>(std::min<int64_t>(inMs, 1 << 30)), nullptr);
}

void DemoStage::showFrame() { shell_.paintNow(); }

bool DemoStage::snapshot(const Form& form, const std::string& path) {
    const HWND w = shell_.windowOf(form);
    RECT c;
    if (!w || !GetClientRect(w, &c)) return false;
    const int width = c.right, height = c.bottom;
    HDC screen = GetDC(w);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    BITMAPINFO info = topDownPicture(width, height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(w, screen);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (uint32_t p : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0;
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

LRESULT DemoStage::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) KillTimer(hwnd(), 1);
    if (msg == WM_APP) posted_ = false;
    if (msg == WM_TIMER || msg == WM_APP) {
        step();
        return 0;
    }
    return Window::handle(msg, wp, lp);
}

}  // namespace wuselix
