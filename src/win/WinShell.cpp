#include "win/WinShell.h"

#include <shellapi.h>

#include "game/TForm1.h"
#include "shell/OkGlyph.h"
#include "win/Scale.h"
#include "win/SideWindow.h"
#include "win/Sound.h"
#include "win/SurfaceWindow.h"
#include "win/Utf16.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"

namespace wuselix {

WinShell::Clock::Clock(Driver& driver) : driver_(driver) { create(0, 0, L"", RECT{}, HWND_MESSAGE, nullptr); }

void WinShell::Clock::arm(std::optional<int64_t> inMs) {
    if (!inMs) {
        KillTimer(hwnd(), 1);
        return;
    }
    SetTimer(hwnd(), 1, static_cast<UINT>(std::max<int64_t>(*inMs, USER_TIMER_MINIMUM)), nullptr);
}

LRESULT WinShell::Clock::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_TIMER) return Window::handle(msg, wp, lp);
    KillTimer(hwnd(), 1);  // one shot: the driver arms the next
    driver_.tick();
    return 0;
}

namespace {
// The OK buttons' check mark as an icon with an alpha channel, each pixel a square of scale.
HICON makeOkGlyph(int scale) {
    const int size = kOkGlyphSize * scale;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = size;
    header.bV5Height = -size;  // top-down, as the pixels come
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    const auto pixels = okGlyphPixels();
    auto* out = static_cast<uint32_t*>(bits);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) out[y * size + x] = pixels[(y / scale) * kOkGlyphSize + x / scale];
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);  // unused beside the alpha
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}
}  // namespace

WinShell::WinShell(ScoreStore& store) : store_(store) { QueryPerformanceFrequency(&frequency_); }

WinShell::~WinShell() {
    for (auto& [scale, font] : fonts_) DeleteObject(font);
    for (auto& [scale, icon] : okGlyphs_) DestroyIcon(icon);
}

HFONT WinShell::controlFont(int scale) {
    HFONT& font = fonts_[scale];
    // The platform's classic dialog font, 8 points: 11 pixels at 96 DPI.
    if (!font)
        font = CreateFontW(-11 * scale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                           L"MS Sans Serif");
    return font;
}

HICON WinShell::okGlyph(int scale) {
    HICON& icon = okGlyphs_[scale];
    if (!icon) icon = makeOkGlyph(scale);
    return icon;
}

int64_t WinShell::wallNs() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<int64_t>(static_cast<long double>(now.QuadPart) * 1e9L / frequency_.QuadPart);
}

void WinShell::start() {
    Window::registerClass(GetModuleHandleW(nullptr));
    clock_ = std::make_unique<Clock>(driver_);
    taskbar_ = std::make_unique<TaskbarEntry>(Wusel::Title);
    // Every window of the program goes with the minimised taskbar entry, the side windows too
    // (the system takes only the entry's own), and what the core shows comes back with it.
    taskbar_->onMinimised = [this](bool minimised) {
        for (auto& w : windows_)
            if (w && w->form().Visible())
                ShowWindow(w->hwnd(),
                           minimised                 ? SW_HIDE
                               : IsIconic(w->hwnd()) ? SW_SHOWNOACTIVATE
                                                     : SW_SHOWNA);
    };
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        driver_.setFrameMs(1000 / static_cast<int64_t>(mode.dmDisplayFrequency));
    store_.waitWhileLocked = [](std::chrono::milliseconds ms) { runWithoutInput(ms); };
    // The desktop in the core's pixels, which the windows show by the screen's factor.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int scale = scaleOf(nullptr);
    makeProgram(
        store_, Rect{work.left / scale, work.top / scale, work.right / scale, work.bottom / scale},
        [this](size_t i, bool visible) { follow(i, visible); },
        [this](size_t i) { window(i).showAsAsked(); });
    windows_.resize(windowSet_->size());
    runProgram();
}

int WinShell::run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (taken(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// Waiting for another copy's lock the windows stay alive: timers, paints and what other
// programs send go on, the player's input stays queued.
void WinShell::runWithoutInput(std::chrono::milliseconds ms) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms.count());
    for (ULONGLONG now; (now = GetTickCount64()) < end;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now),
                                  QS_TIMER | QS_PAINT | QS_POSTMESSAGE);
        // Everything but the keyboard's and the mouse's messages, the title bar's included.
        static constexpr UINT kRanges[][2] = {{WM_NULL, WM_NCMOUSEMOVE - 1},
                                              {WM_NCXBUTTONDBLCLK + 1, WM_KEYFIRST - 1},
                                              {WM_KEYLAST + 1, WM_MOUSEFIRST - 1},
                                              {WM_MOUSELAST + 1, 0xFFFF}};
        MSG msg;
        for (const auto& [first, last] : kRanges)
            while (PeekMessageW(&msg, nullptr, first, last, PM_REMOVE)) {
                if (msg.message == WM_QUIT) return PostQuitMessage(static_cast<int>(msg.wParam));
                DispatchMessageW(&msg);
            }
    }
}

bool WinShell::taken(const MSG& msg) {
    if (messageFilter && messageFilter(msg)) return true;
    for (auto& w : windows_)
        if (w && w->keyFromLoop(msg)) return true;
    return false;
}

// The windows are made when first shown, so that the intro is on screen at once.
FormWindow& WinShell::window(size_t i) {
    if (windows_[i]) return *windows_[i];
    Form& form = windowSet_->form(i);
    switch (windowSet_->kind(i)) {
    case WindowKind::Intro: windows_[i] = std::make_unique<SurfaceWindow>(form, *this, nullptr); break;
    case WindowKind::Game:
        windows_[i] = std::make_unique<SurfaceWindow>(form, *this, app_->Form1.get());
        break;
    case WindowKind::Side: windows_[i] = std::make_unique<SideWindow>(form, *this); break;
    }
    return *windows_[i];
}

HWND WinShell::ownerOf(const Form& form) {
    Wusel& a = *app_;
    if (&form == a.Form4.get() || &form == a.Form1.get()) return taskbar_->hwnd();
    const auto forms = a.forms();
    for (size_t i = 0; i < forms.size(); ++i)
        if (forms[i] == a.Form1.get()) return window(i).hwnd();
    return taskbar_->hwnd();
}

void WinShell::follow(size_t i, bool visible) {
    if (!visible) {
        if (windows_[i]) ShowWindow(windows_[i]->hwnd(), SW_HIDE);
        return;
    }
    window(i).showAsAsked();
}

void WinShell::present() {
    app_->repaintAll();
    for (auto& w : windows_)
        if (w) w->refresh();
    for (size_t i : windowSet_->retitled())  // the game window's caption follows the level
        if (windows_[i]) SetWindowTextW(windows_[i]->hwnd(), wide(windowSet_->title(i)).c_str());
}

HWND WinShell::windowOf(const Form& form) const {
    for (auto& w : windows_)
        if (w && &w->form() == &form) return w->hwnd();
    return nullptr;
}

void WinShell::paintNow() {
    for (auto& w : windows_)
        if (w) UpdateWindow(w->hwnd());
}

HWND WinShell::ownerForBoxes() const {
    const HWND active = GetActiveWindow();
    for (auto& w : windows_)
        if (w && w->hwnd() == active) return active;
    for (auto& w : windows_)
        if (w && &w->form() == app_->Form1.get()) return w->hwnd();
    return nullptr;
}

void WinShell::play(std::string_view name, uint16_t flags) { playWave(name, flags); }

void WinShell::openUrl(std::string_view url) {
    ShellExecuteW(ownerForBoxes(), L"open", wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace wuselix
