#pragma once
// A Win32 window owned by a C++ object: one window class for the program, whose procedure
// hands each message to the object that created the window.
#include <windows.h>

#include <string>

namespace wuselix {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND hwnd() const { return hwnd_; }
    // The program's window class, registered once before the first window.
    static void registerClass(HINSTANCE instance);
    static constexpr const wchar_t* kClassName = L"Wuselix";

protected:
    void create(DWORD exStyle, DWORD style, const std::wstring& caption, RECT outer, HWND owner, HMENU menu);
    virtual LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    HWND hwnd_ = nullptr;
};

}  // namespace wuselix
