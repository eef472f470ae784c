#pragma once
// The shared routine unit of the windows (its design name is `Turbo`): PlayWave and
// PlayWaveFlags ask the host for a recording by name with the platform's sound flags
// (SND_ASYNC, SND_MEMORY, SND_LOOP), and TextAfterLast cuts a text after its last marker
// (the score out of a stored "name}score" record).
#include <cstdint>
#include <string_view>

#include "toolkit/Host.h"

namespace wuselix {

constexpr uint16_t SND_ASYNC = 1, SND_MEMORY = 4, SND_LOOP = 8;

// Plays the named recording once, without waiting; a new recording cuts off the playing one.
inline void PlayWave(Host& host, std::string_view name) { host.playRecording(name, SND_ASYNC | SND_MEMORY); }
// The same with the caller's flags; the intro loops its music with SND_LOOP.
inline void PlayWaveFlags(Host& host, std::string_view name, uint16_t flags) {
    host.playRecording(name, static_cast<uint16_t>(flags | SND_MEMORY));
}

// The characters after the last marker; the whole text when there is none.
constexpr std::string_view TextAfterLast(std::string_view text, char marker) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == marker) start = i + 1;
    return text.substr(start);
}

}  // namespace wuselix
