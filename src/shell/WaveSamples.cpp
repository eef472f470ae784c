/*
 * Checks the layout parseWave reports, then copies the first channel out as 16-bit samples; the
 * rate is kept, as the stream does the resampling.
 */
#include "shell/WaveSamples.h"

#include "support/Recordings.h"

namespace wuselix {

std::optional<SoundStream::Samples> decodeWave(std::span<const uint8_t> image) {
    const auto info = parseWave(image);
    if (!info || info->format != 1 || info->channels == 0 || info->sampleRate == 0 ||
        info->sampleRate > SoundStream::kRate || (info->bitsPerSample != 8 && info->bitsPerSample != 16))
        return std::nullopt;
    const uint32_t bytesPerSample = info->bitsPerSample / 8u;
    const uint32_t frameBytes = bytesPerSample * info->channels;
    const uint8_t* data = image.data() + info->dataOffset;
    SoundStream::Samples s;
    s.rate = info->sampleRate;
    s.frames.reserve(info->dataBytes / frameBytes);
    // A frame cut short at the end is dropped: 10 bytes of 16-bit stereo, 4 a frame, give 2
    // samples.
    for (uint32_t at = 0; at + frameBytes <= info->dataBytes; at += frameBytes) {
        // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        if (bytesPerSample == 1)  // 8-bit samples are unsigned around 128
            s.frames.push_back(static_cast<int16_t>((data[at] - 128) * 256));
        else
            s.frames.push_back(static_cast<int16_t>(data[at] | (data[at + 1] << 8)));
    }
    return s;
}

}  // namespace wuselix
