#pragma once
// Every carried recording the sound stream can play, decoded once when the player starts, so
// that a sound asked for mid-game starts without decoding; found by name as the game asks.
#include <string_view>
#include <vector>

#include "shell/SoundStream.h"

namespace wuselix {

struct Recording;

class Voices {
public:
    Voices();  // decodes every recording of a layout the game carries

    // The samples of the recording of that name (any case); nullptr for an unknown name.
    // They stay in place as long as the voices do, for the stream to play from.
    const SoundStream::Samples* find(std::string_view name) const;

private:
    struct Voice {
        const Recording* recording;
        SoundStream::Samples samples;
    };
    std::vector<Voice> voices_;  // one per playable recording
};

}  // namespace wuselix
