// The carried recordings: their sizes, headers and sound, the lookup by name, and the
// header reader's handling of damaged images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "WaveImage.h"
#include "support/Recordings.h"

namespace wuselix {
namespace {

// Checks the carried recordings against one table of sizes, rates and lengths, and parseWave
// against sound and damaged images. The table-driven tests fetch a recording by name with
// findRecording, then look at its header through le and tag or at its sound through samplesOf.
// samplesOf takes a 44-byte header for granted, which the size and header tests confirm. The later
// tests feed parseWave images built by WaveImage, patched bytes, cut-off prefixes and
// pseudo-random bytes, and expect an empty result for the damaged ones.
struct Expected {
    std::string_view name;
    // The whole image, header included; the samples take 44 bytes less.
    size_t fileBytes;
    uint32_t sampleRate;
    double seconds;
    bool silent;
};

// In the order of allRecordings, since the first test compares the names index by index.
constexpr Expected kExpected[] = {
    {"AUTSCH", 28954, 22050, 1.31, false}, {"BIM", 10040, 11025, 0.91, false},
    {"LEBEN", 41500, 22050, 1.88, false},  {"LEER", 8314, 22050, 0.37, true},
    {"START", 52346, 22050, 2.37, false},
};

// Reads a little-endian number by starting at its highest byte and shifting down to the lowest:
// 0x22 0x56 gives 0x56, then 0x5622, which is 22050. The count may be 4 at most, and at + count
// must lie within the span.
uint32_t le(std::span<const uint8_t> b, size_t at, int count) {
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

std::string tag(std::span<const uint8_t> b, size_t at) { return {b.begin() + at, b.begin() + at + 4}; }

// 44 is 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header. A recording
// with a further chunk would need another offset.
std::span<const uint8_t> samplesOf(const Recording& r) { return r.bytes.subspan(44); }

// Eight-bit wave samples are unsigned with silence at 128, so the distance runs up to 128 below
// (sample 0) and 127 above (sample 255).
int deviation(uint8_t sample) { return std::abs(int{sample} - 128); }

TEST(Recordings, TableHoldsTheFiveInCapitals) {
    const auto all = allRecordings();
    // Must stop the test on a mismatch, as the loop indexes both tables with the same i.
    ASSERT_EQ(all.size(), std::size(kExpected));
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].name, kExpected[i].name);
}

TEST(Recordings, SizesRatesAndLengths) {
    for (const auto& e : kExpected) {
        SCOPED_TRACE(std::string(e.name));
        const Recording* r = findRecording(e.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->bytes.size(), e.fileBytes);
        const auto info = parseWave(r->bytes);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->format, 1);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->bitsPerSample, 8);
        EXPECT_EQ(info->sampleRate, e.sampleRate);
        EXPECT_EQ(info->dataOffset, 44u);
        EXPECT_EQ(info->dataBytes, e.fileBytes - 44);
        // One byte is one frame here, so bytes divided by rate are seconds. LEER has 8270 / 22050
        // = 0.3751 s against 0.37 in the table, which a tolerance of 0.005 would just refuse.
        EXPECT_NEAR(static_cast<double>(info->dataBytes) / info->sampleRate, e.seconds, 0.006);
    }
}

// Reads the bytes directly instead of through parseWave, so a mistake in the reader cannot hide a
// wrong header.
TEST(Recordings, CanonicalHeaderFields) {
    for (const auto& e : kExpected) {
        SCOPED_TRACE(std::string(e.name));
        const auto b = findRecording(e.name)->bytes;
        EXPECT_EQ(tag(b, 0), "RIFF");
        // The RIFF size leaves out its own tag and size field: 28954 bytes in all are stored as
        // 28946.
        EXPECT_EQ(le(b, 4, 4), e.fileBytes - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        EXPECT_EQ(le(b, 16, 4), 16u);
        EXPECT_EQ(le(b, 20, 2), 1u);            // PCM
        EXPECT_EQ(le(b, 22, 2), 1u);            // mono
        EXPECT_EQ(le(b, 24, 4), e.sampleRate);  // sample rate
        // Rate times channels times bytes per sample; with one channel of one byte it equals the
        // sample rate.
        EXPECT_EQ(le(b, 28, 4), e.sampleRate);  // byte rate
        EXPECT_EQ(le(b, 32, 2), 1u);            // block align
        EXPECT_EQ(le(b, 34, 2), 8u);            // bits per sample
        EXPECT_EQ(tag(b, 36), "data");
        EXPECT_EQ(le(b, 40, 4), e.fileBytes - 44);
    }
}

TEST(Recordings, LeerIsPureSilence) {
    const auto s = samplesOf(*findRecording("LEER"));
    // all_of is true for an empty range, so without this a recording with no samples would pass as
    // silence.
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(std::ranges::all_of(s, [](uint8_t v) { return v == 128; }));
}

TEST(Recordings, SoundsAreLoudWithoutClipping) {
    for (const auto& e : kExpected) {
        if (e.silent) continue;
        SCOPED_TRACE(std::string(e.name));
        const auto s = samplesOf(*findRecording(e.name));
        // max_element compares by deviation but returns the sample itself, hence the second call.
        // The limits below let the loudest sample lie 90 to 110 away from 128, for example between
        // 218 and 238 on the upper side.
        const int peak = deviation(*std::ranges::max_element(s, {}, deviation));
        EXPECT_GE(peak, 90);   // about 80 % of full scale ...
        EXPECT_LE(peak, 110);  // ... and well short of 0 and 255
        double energy = 0.0;
        for (uint8_t v : s) energy += std::pow(int{v} - 128, 2);
        // The root mean square separates a sustained sound from a single spike: one sample at 110
        // among 10000 silent ones gives only 1.1.
        EXPECT_GT(std::sqrt(energy / s.size()), 10.0);  // sounding throughout, not one blip
    }
}

// A first or last sample far from 128 would be a sudden jump from or to silence, heard as a click.
TEST(Recordings, SoundsStartAndEndAtTheMidLevel) {
    for (const auto& e : kExpected) {
        SCOPED_TRACE(std::string(e.name));
        const auto s = samplesOf(*findRecording(e.name));
        EXPECT_LE(deviation(s.front()), 2);
        EXPECT_LE(deviation(s.back()), 2);
    }
}

TEST(Recordings, StartLoopsWithoutAClick) {
    const auto s = samplesOf(*findRecording("START"));
    // The seam takes 32 samples from each end, so fewer than 64 would make the two pieces overlap.
    ASSERT_GT(s.size(), 64u);
    EXPECT_LE(std::abs(int{s.back()} - int{s.front()}), 2);
    // Across the seam the wave moves no faster than it does within a note.
    std::vector<uint8_t> seam(s.end() - 32, s.end());
    // The end comes first and the beginning after it, as a loop plays them. The join itself is the
    // step from index 31 to 32.
    seam.insert(seam.end(), s.begin(), s.begin() + 32);
    for (size_t i = 1; i < seam.size(); ++i)
        EXPECT_LE(std::abs(int{seam[i]} - int{seam[i - 1]}), 6) << "at seam offset " << i;
}

// Whatever the spelling of the request, the recording found carries its name in capitals.
TEST(Recordings, FindIgnoresCase) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Autsch", "AUTSCH"}, {"autsch", "AUTSCH"}, {"aUtScH", "AUTSCH"}, {"Bim", "BIM"},
        {"Leben", "LEBEN"},   {"Leer", "LEER"},     {"Start", "START"},   {"START", "START"},
    };
    for (const auto& [request, name] : cases) {
        SCOPED_TRACE(std::string(request));
        const Recording* r = findRecording(request);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name, name);
    }
}

// Near misses must fail too: a prefix, a longer name, a trailing or inner blank, a digit for a
// letter.
TEST(Recordings, UnknownNamesFindNothing) {
    for (std::string_view name : {"", "Schuss", "Autsch ", "Auts", "Startx", "B1m", "Le er"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(findRecording(name), nullptr);
    }
    // The explicit length keeps the zero byte in the name. A comparison that stopped at the zero
    // would wrongly find LEER.
    EXPECT_EQ(findRecording(std::string_view("LEER\0", 5)), nullptr);
}

using test::WaveImage;

TEST(Recordings, ParseWaveReadsOtherLayouts) {
    WaveImage plain;
    WaveImage extended;  // an 18-byte format chunk and an odd-sized chunk padded to even
    extended.fmtSize = 18;
    // The chunk states a size of 3, and the padding byte is not counted in it. A reader that
    // skipped only 3 bytes would look for the next tag one byte too early.
    extended.extraChunk = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    const struct {
        const char* what;
        WaveImage image;
        // The extended image moves its data by 2 bytes of longer format chunk and 12 of extra
        // chunk (4 tag, 4 size, 3 content, 1 padding), to 58.
        uint32_t dataOffset;
    } cases[] = {{"plain", plain, 44}, {"extended", extended, 44 + 2 + 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto info = parseWave(c.image.build());
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->format, 1);
        EXPECT_EQ(info->channels, 2);
        EXPECT_EQ(info->sampleRate, 8000u);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_EQ(info->dataBytes, 8u);
        EXPECT_EQ(info->dataOffset, c.dataOffset);
    }
}

// Each case damages an image that otherwise parses. The fields belong together: two channels of 16
// bits need a block align of 4, so 3 is wrong and 6 bytes of data are one and a half frames. The
// maximum sizes are there for overflow: in 32 bits, 44 + 0xffffffff wraps to 43, which would look
// like an end inside the image.
TEST(Recordings, ParseWaveRejectsMalformedHeaders) {
    auto with = [](auto change) {
        WaveImage b;
        change(b);
        return b.build();
    };
    // Takes the image by value, so good stays intact for the following cases. The patch overwrites
    // and never lengthens, so it must fit behind at.
    auto patched = [](std::vector<uint8_t> b, size_t at, std::vector<uint8_t> bytes) {
        std::ranges::copy(bytes, b.begin() + at);
        return b;
    };
    const std::vector<uint8_t> good = WaveImage{}.build();
    const struct {
        const char* what;
        std::vector<uint8_t> image;
    } cases[] = {
        {"float samples", with([](WaveImage& b) { b.format = 3; })},
        {"no channels", with([](WaveImage& b) { b.channels = 0; })},
        {"wrong block align", with([](WaveImage& b) { b.blockAlign = 3; })},
        {"twelve-bit samples", with([](WaveImage& b) { b.bits = 12; })},
        {"no sample rate", with([](WaveImage& b) { b.rate = 0; })},
        {"partial frame of data", with([](WaveImage& b) { b.data.resize(6); })},
        {"short format chunk", patched(good, 16, {14, 0, 0, 0})},
        {"not RIFF", patched(good, 0, {'R', 'I', 'F', 'X'})},
        {"not WAVE", patched(good, 8, {'A', 'V', 'I', ' '})},
        {"no format chunk", patched(good, 12, {'j', 'u', 'n', 'k'})},
        {"no data chunk", patched(good, 36, {'d', 'a', 't', 'x'})},
        {"samples before their format",
         patched(patched(good, 12, {'d', 'a', 't', 'a'}), 36, {'f', 'm', 't', ' '})},
        {"data beyond the end", patched(good, 40, {9, 0, 0, 0})},
        {"data size at its maximum", patched(good, 40, {0xff, 0xff, 0xff, 0xff})},
        {"format size at its maximum", patched(good, 16, {0xff, 0xff, 0xff, 0xff})},
        {"RIFF size beyond the end", patched(good, 4, {0xff, 0xff, 0xff, 0xff})},
    };
    // If the undamaged image were refused, the rejections below would prove nothing.
    ASSERT_TRUE(parseWave(good).has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseWave(c.image).has_value());
    }
}

TEST(Recordings, ParseWaveRejectsEveryTruncation) {
    for (const auto& e : kExpected) {
        SCOPED_TRACE(std::string(e.name));
        const auto bytes = findRecording(e.name)->bytes;
        // Lengths 0 to 44; at 44 the header is complete but the samples it promises are missing.
        std::vector<size_t> lengths(45);  // every cut inside the header and just past it
        std::ranges::generate(lengths, [n = size_t{0}]() mutable { return n++; });
        // Two cuts among the samples, the last one short by a single byte.
        lengths.insert(lengths.end(), {bytes.size() / 2, bytes.size() - 1});
        for (size_t n : lengths) {
            // Each prefix is copied so that a read past its end would leave the buffer.
            const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n);
            EXPECT_FALSE(parseWave(cut).has_value()) << "first " << n << " bytes";
        }
    }
}

TEST(Recordings, ParseWaveSurvivesGarbage) {
    uint32_t state = 12345;  // a fixed-seed generator: the same garbage every run
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat after short
        // periods.
        return static_cast<uint8_t>(state >> 24);
    };
    for (size_t length = 0; length < 200; ++length) {
        std::vector<uint8_t> junk(length);
        // generate copies next, but the copy still refers to the same state, so the sequence runs
        // on from one length to the next.
        std::ranges::generate(junk, next);
        // Twelve bytes are needed for the two tags and the size between them; shorter junk stays
        // entirely random.
        if (length >= 12) {  // half of them get past the magic words
            std::ranges::copy(std::string_view("RIFF"), junk.begin());
            std::ranges::copy(std::string_view("WAVE"), junk.begin() + 8);
            if (length % 2 == 0) {
                // Even lengths also get the true RIFF size, 92 for 100 bytes, so that the parser
                // goes on to the random chunks behind it. Odd lengths keep a random size.
                const auto riff = static_cast<uint32_t>(length - 8);
                for (int i = 0; i < 4; ++i) junk[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
            }
        }
        // Random bytes could in principle form a valid image; the fixed seed makes the outcome the
        // same on every run.
        EXPECT_FALSE(parseWave(junk).has_value()) << "length " << length;
    }
}

}  // namespace
}  // namespace wuselix
