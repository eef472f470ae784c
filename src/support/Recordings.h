#pragma once
// The recordings the game carries: complete RIFF WAVE images built into the program,
// found by name the way the game asks for them ("Autsch" for AUTSCH).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace wuselix {

struct Recording {
    std::string_view name;           // in capitals, e.g. "AUTSCH"
    std::span<const uint8_t> bytes;  // the whole file image, header included
};

// Every recording, in a fixed order; the table lives in the generated recordings_data.cpp.
std::span<const Recording> allRecordings();

// The recording of that name, compared without regard to case; nullptr when there is none.
const Recording* findRecording(std::string_view name);

// The header fields of a RIFF WAVE image.
struct WaveInfo {
    uint16_t format;  // 1: PCM
    uint16_t channels;
    uint32_t sampleRate;  // frames per second
    uint16_t bitsPerSample;
    uint32_t dataBytes;   // size of the sample data
    uint32_t dataOffset;  // where the sample data starts in the image
};

// Reads the header of an image; nullopt unless it is a well-formed PCM WAVE whose
// chunks all lie inside `bytes`. Never reads outside `bytes`.
std::optional<WaveInfo> parseWave(std::span<const uint8_t> bytes);

}  // namespace wuselix
