#pragma once
// Text crosses the Windows API as UTF-16; the core speaks UTF-8.
#include <string>
#include <string_view>

namespace wuselix {

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace wuselix
