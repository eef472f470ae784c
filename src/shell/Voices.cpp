/*
 * Decodes the recordings once and finds a voice by the address of its Recording, not by comparing
 * names here. A recording that decodeWave turns down gets no voice, so its name gives nullptr as
 * well.
 */
#include "shell/Voices.h"

#include <algorithm>

#include "shell/WaveSamples.h"
#include "support/Recordings.h"

namespace wuselix {

Voices::Voices() {
    for (const Recording& recording : allRecordings())
        if (auto samples = decodeWave(recording.bytes)) voices_.push_back({&recording, std::move(*samples)});
}

const SoundStream::Samples* Voices::find(std::string_view name) const {
    // An unknown name finds no recording, and so no voice.
    const Recording* recording = findRecording(name);
    const auto voice = std::find_if(voices_.begin(), voices_.end(),
                                    [&](const Voice& v) { return v.recording == recording; });
    return voice == voices_.end() ? nullptr : &voice->samples;
}

}  // namespace wuselix
