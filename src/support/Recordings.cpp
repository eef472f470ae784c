/*
 * Finds a built-in recording by name and reads the header of its WAVE image. parseWave checks the
 * outer RIFF frame first, then walks the chunks, keeping the format fields until the data chunk
 * arrives and is checked against them. A failed lookup or check gives an empty result, not an
 * exception.
 */
#include "support/Recordings.h"

#include <algorithm>

namespace wuselix {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upper(x) == upper(y); });
}

// Folds in the highest byte first, so the file's low-byte-first order comes out right on every
// host: 44 AC 00 00 (hex) gives 44100. The caller must have checked that at + count lies inside
// the bytes.
uint32_t readLe(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t v = 0;
    for (size_t i = count; i-- > 0;) v = (v << 8) | bytes[at + i];
    return v;
}

bool hasTag(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    const auto four = bytes.subspan(at, 4);
    return std::equal(four.begin(), four.end(), tag.begin(), tag.end(),
                      [](uint8_t b, char c) { return b == static_cast<uint8_t>(c); });
}

}  // namespace

const Recording* findRecording(std::string_view name) {
    const auto all = allRecordings();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Recording& r) { return sameIgnoringCase(r.name, name); });
    return it == all.end() ? nullptr : &*it;
}

std::optional<WaveInfo> parseWave(std::span<const uint8_t> bytes) {
    constexpr size_t kRiffHeader = 12, kChunkHeader = 8, kPcmFormatBytes = 16;
    if (bytes.size() < kRiffHeader || !hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE"))
        return std::nullopt;
    // The RIFF size counts everything after its own field; a shorter image was cut off.
    const uint64_t riffEnd = uint64_t{readLe(bytes, 4, 4)} + 8;
    if (riffEnd > bytes.size()) return std::nullopt;
    const auto riff = bytes.first(static_cast<size_t>(riffEnd));

    std::optional<WaveInfo> info;  // set once the "fmt " chunk has been read
    uint32_t blockAlign = 0;
    // A last chunk of odd size can put at one past the end, and a tiny RIFF size can end the image
    // before byte 12; testing at <= size first keeps the unsigned subtraction from wrapping.
    for (size_t at = kRiffHeader; at <= riff.size() && riff.size() - at >= kChunkHeader;) {
        const uint32_t size = readLe(riff, at + 4, 4);
        const size_t body = at + kChunkHeader;
        // Comparing with the bytes left avoids a sum that could wrap where size_t has 32 bits.
        if (size > riff.size() - body) return std::nullopt;
        if (hasTag(riff, at, "fmt ")) {
            if (size < kPcmFormatBytes) return std::nullopt;
            info = WaveInfo{
                .format = static_cast<uint16_t>(readLe(riff, body, 2)),
                .channels = static_cast<uint16_t>(readLe(riff, body + 2, 2)),
                .sampleRate = readLe(riff, body + 4, 4),
                .bitsPerSample = static_cast<uint16_t>(readLe(riff, body + 14, 2)),
                .dataBytes = 0,
                .dataOffset = 0,
            };
            blockAlign = readLe(riff, body + 12, 2);
        } else if (hasTag(riff, at, "data")) {
            if (!info) return std::nullopt;  // samples before their format
            info->dataBytes = size;
            info->dataOffset = static_cast<uint32_t>(body);
            // The earlier tests also keep blockAlign from being zero in the remainder: 2 channels
            // of 16 bits need 4, and 10 data bytes are then refused.
            const bool pcm = info->format == 1 && info->channels > 0 && info->sampleRate > 0 &&
                info->bitsPerSample > 0 && info->bitsPerSample % 8 == 0 &&
                blockAlign == info->channels * (info->bitsPerSample / 8u) && size % blockAlign == 0;
            return pcm ? info : std::nullopt;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace wuselix
