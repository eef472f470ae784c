#include "win/Sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "win/Utf16.h"

namespace wuselix {

void playWave(std::string_view name, uint16_t flags) {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, wide(name).c_str(), L"WAVE");  // names match in any case
    if (!found) return;
    HGLOBAL loaded = LoadResource(self, found);
    const void* wave = loaded ? LockResource(loaded) : nullptr;
    if (!wave) return;
    // Never the system's default sound in place of one that cannot be played.
    PlaySoundW(static_cast<LPCWSTR>(wave), nullptr, static_cast<DWORD>(flags) | SND_MEMORY | SND_NODEFAULT);
}

}  // namespace wuselix
