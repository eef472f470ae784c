#pragma once
// A carried recording's WAVE image as the samples the sound stream plays: the layouts the
// game carries, PCM of 8 or 16 bits at up to the stream's rate, as signed 16-bit mono.
#include <cstdint>
#include <optional>
#include <span>

#include "shell/SoundStream.h"

namespace wuselix {

// The samples of a PCM image as signed 16-bit, its first channel only; nullopt for a layout
// the game does not carry (not PCM, no channels, another sample size, a rate above the
// stream's) and for a damaged image.
std::optional<SoundStream::Samples> decodeWave(std::span<const uint8_t> image);

}  // namespace wuselix
