/*
 * Ties each native window to its C++ object through GWLP_USERDATA. create passes the object as
 * creation parameter, procedure stores it at WM_NCCREATE and routes messages from then on to the
 * virtual handle. What no override takes ends in DefWindowProcW.
 */
#include "win/Window.h"

namespace wuselix {

Window::~Window() {
    if (hwnd_) {
        // With the pointer cleared, the messages DestroyWindow sends go to DefWindowProcW and no
        // longer reach the half-destroyed object.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void Window::registerClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The program file's own icon, the one Explorer shows, at the two sizes a window needs.
    const auto icon = [&](int size) {
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
    };
    wc.hIcon = icon(32);
    wc.hIconSm = icon(16);
    // What a window does not paint itself, a dialog's face, has the dialogs' colour.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);
}

void Window::create(DWORD exStyle, DWORD style, const std::wstring& caption, RECT outer, HWND owner,
                    HMENU menu) {
    CreateWindowExW(exStyle, kClassName, caption.c_str(), style, outer.left, outer.top,
                    outer.right - outer.left, outer.bottom - outer.top, owner, menu,
                    GetModuleHandleW(nullptr), this);
}

LRESULT Window::handle(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(hwnd_, msg, wp, lp); }

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        // Set here, before CreateWindowExW returns, so that handle can use hwnd_ for messages sent
        // during creation.
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Null before WM_NCCREATE, which WM_GETMINMAXINFO can precede, and again once the destructor
    // has begun.
    return self ? self->handle(msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace wuselix
