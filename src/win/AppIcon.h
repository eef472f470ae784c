#pragma once
// The program's own icon at a size, drawn from source like every picture.
#include <windows.h>

namespace wuselix {

HICON appIcon(int size);

}  // namespace wuselix
