#pragma once
// Text crosses the Windows API as UTF-16; the core speaks UTF-8.
#include <windows.h>

#include <string>
#include <string_view>

namespace wuselix {

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
// The text of a window or control.
std::string textOf(HWND w);

}  // namespace wuselix
