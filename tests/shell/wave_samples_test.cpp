// A recording's WAVE image as the sound stream's samples: 8-bit samples moved from unsigned to
// signed, 16-bit ones read little-endian, only the first channel kept, and nothing for a layout
// the game does not carry.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "WaveImage.h"
#include "shell/WaveSamples.h"

namespace wuselix {
namespace {

// A well-formed WAVE image of that layout around the sample bytes.
std::vector<uint8_t> wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                          const std::vector<uint8_t>& data) {
    // The values go into the image unchecked, so a case can ask for 24 bits or no channels and
    // leave the refusal to decodeWave().
    test::WaveImage image;
    image.format = format;
    image.channels = channels;
    image.bits = bits;
    image.rate = rate;
    image.data = data;
    return image.build();
}

// An 8-bit sample v becomes (v - 128) * 256: 0 gives -32768, 129 gives 256 and 255 gives 32512.
// For 16 bits the low byte comes first, so 0x05, 0x86 is 0x8605, which as a signed value is
// -0x79FB. With several channels only the first sample of each frame counts: of 200, 10, 60, 250
// in stereo, 200 and 60 remain.
TEST(WaveSamples, EachLayoutDecodesToSignedMonoOrNothing) {
    struct Case {
        const char* what;
        uint16_t format, channels;
        uint32_t rate;
        uint16_t bits;
        std::vector<uint8_t> data;
        // An empty vector is not the same as nullopt: an image without samples still decodes, to
        // no frames.
        std::optional<std::vector<int16_t>> frames;  // nullopt: not played
    };
    // clang-format off
    const Case cases[] = {
        {"8-bit, unsigned around 128",   1, 1, 22050,  8, {0, 1, 127, 128, 129, 255},
                                                           std::vector<int16_t>{-32768, -32512, -256, 0, 256, 32512}},
        {"16-bit, little-endian",        1, 1, 11025, 16, {0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F},
                                                           std::vector<int16_t>{0x1234, -1, -32768, 32767}},
        {"8-bit stereo, first channel",  1, 2, 22050,  8, {200, 10, 60, 250},
                                                           std::vector<int16_t>{72 * 256, -68 * 256}},
        {"16-bit stereo, first channel", 1, 2, 22050, 16, {0x01, 0x02, 0x03, 0x04, 0x05, 0x86, 0x07, 0x08},
                                                           std::vector<int16_t>{0x0201, -0x79FB}},
        {"three channels, the first",    1, 3,  8000,  8, {129, 0, 0, 127, 255, 255},
                                                           std::vector<int16_t>{256, -256}},
        {"the stream's own rate",        1, 1, 44100,  8, {128}, std::vector<int16_t>{0}},
        {"no samples",                   1, 1, 22050, 16, {}, std::vector<int16_t>{}},
        {"not PCM (float)",              3, 1, 22050, 16, {0, 0}, std::nullopt},
        {"24-bit",                       1, 1, 22050, 24, {0, 0, 0}, std::nullopt},
        {"32-bit",                       1, 1, 22050, 32, {0, 0, 0, 0}, std::nullopt},
        {"a rate above the stream's",    1, 1, 48000,  8, {128}, std::nullopt},
        {"no channels",                  1, 0, 22050,  8, {}, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto samples = decodeWave(wave(c.format, c.channels, c.rate, c.bits, c.data));
        // Stops the test on a mismatch, so that past the next line both sides hold a value and
        // *c.frames may be read.
        ASSERT_EQ(samples.has_value(), c.frames.has_value());
        if (!samples) continue;
        EXPECT_EQ(samples->frames, *c.frames);
        // Decoding does not resample: 8000 stays 8000, and the stream stretches lower rates when
        // it plays them.
        EXPECT_EQ(samples->rate, c.rate);
    }
}

TEST(WaveSamples, ADamagedImageGivesNothing) {
    const std::vector<uint8_t> good = wave(1, 1, 22050, 8, {128, 200});
    // Shows that the whole image decodes, so the refusal below can only come from the missing
    // byte.
    ASSERT_TRUE(decodeWave(good).has_value());
    // One of the two samples is still there, but a partly readable image must give nothing, not
    // the part that is left.
    const std::vector<uint8_t> cut(good.begin(), good.end() - 1);  // its last sample missing
    EXPECT_FALSE(decodeWave(cut).has_value());
    EXPECT_FALSE(decodeWave({}).has_value());
}

}  // namespace
}  // namespace wuselix
