#include "win/WinShell.h"

#include <shellapi.h>

#include "game/TForm1.h"
#include "shell/OkGlyph.h"
#include "win/Scale.h"
#include "win/SideWindow.h"
#include "win/Sound.h"
#include "win/SurfaceWindow.h"
#include "win/Utf16.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
// The OK buttons' check mark as an icon with an alpha channel, each pixel a square of scale.
HICON makeOkGlyph(int scale) {
    const int size = kOkGlyphSize * scale;
    const auto pixels = okGlyphPixels(scale);
    HBITMAP colour = CreateBitmap(size, size, 1, 32, pixels.data());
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
    // Worked in floating point, since ticks times 1e9 would overflow 64 bits after about 15
    // minutes at 10 MHz. 25,000,000 ticks at that rate give 2,500,000,000 ns.
    return static_cast<int64_t>(static_cast<long double>(now.QuadPart) * 1e9L / frequency_.QuadPart);
}

void WinShell::start() {
    Window::registerClass(GetModuleHandleW(nullptr));
    clock_ = std::make_unique<TimerWindow>([this] { driver_.tick(); });
    taskbar_ = std::make_unique<TaskbarEntry>(WindowSet::taskbarTitle());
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
    // Above zero, because GetMessageW returns 0 for WM_QUIT but -1 on an error, which would
    // otherwise loop on.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A taken key is not translated either, so no WM_CHAR follows from it.
        if (taken(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// Timers, paints and what other programs send go on; the keyboard's and the mouse's
// messages stay queued.
void WinShell::waitWithoutInput(std::chrono::milliseconds ms) {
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
    const auto owner = windowSet_->owner(windowSet_->indexOf(form));
    return owner ? window(*owner).hwnd() : taskbar_->hwnd();
}

void WinShell::follow(size_t i, bool visible) {
    if (!visible) {
        // Hiding a form that was never shown makes no window for it.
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
    const auto& w = windows_[windowSet_->indexOf(form)];
    return w ? w->hwnd() : nullptr;
}

void WinShell::paintNow() {
    for (auto& w : windows_)
        if (w) UpdateWindow(w->hwnd());
}

HWND WinShell::ownerForBoxes() const {
    const HWND active = GetActiveWindow();
    for (auto& w : windows_)
        if (w && w->hwnd() == active) return active;
    return windowOf(*app_->Form1);
}

void WinShell::play(std::string_view name, uint16_t flags) { playWave(name, flags); }

void WinShell::openUrl(std::string_view url) {
    ShellExecuteW(ownerForBoxes(), L"open", wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace wuselix
