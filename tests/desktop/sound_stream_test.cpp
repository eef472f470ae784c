// The desktop's sound stream: a recording cut off by the next one fades out instead of
// stopping mid-wave, a loop joins its end to its start, and between sounds the stream gives
// silence rather than nothing, so the sink keeps pulling.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "app/SoundStream.h"

namespace wuselix {
namespace {

std::vector<int16_t> pull(SoundStream& s, qint64 frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames));
    const qint64 got = s.read(reinterpret_cast<char*>(out.data()), frames * 2);
    out.resize(static_cast<size_t>(std::max<qint64>(got, 0) / 2));
    return out;
}

int largestStep(const std::vector<int16_t>& v) {
    int step = 0;
    for (size_t i = 1; i < v.size(); ++i) step = std::max(step, std::abs(v[i] - v[i - 1]));
    return step;
}

// A recording at full level that never comes near zero: cut off, it would jump.
SoundStream::Samples loud(int16_t level, size_t frames) {
    return {std::vector<int16_t>(frames, level), SoundStream::kRate};
}

TEST(SoundStream, ACutRecordingFadesUnderTheNextInsteadOfJumping) {
    SoundStream s;
    const auto first = loud(30000, 44100), second = loud(0, 44100);
    s.start(first, false);
    std::vector<int16_t> heard = pull(s, 1000);
    s.start(second, false);  // cut mid-wave
    const std::vector<int16_t> after = pull(s, 1000);
    heard.insert(heard.end(), after.begin(), after.end());
    ASSERT_EQ(heard.size(), 2000u);
    // A straight cut would step by 30000 at once; the fade spreads it over a few ms.
    EXPECT_LT(largestStep(heard), 300);
    EXPECT_EQ(after.back(), 0);  // and then only the new recording sounds
}

TEST(SoundStream, ALoopJoinsItsEndToItsStartWithoutAGap) {
    SoundStream s;
    SoundStream::Samples ramp{{}, SoundStream::kRate};
    for (int16_t i = 0; i < 100; ++i) ramp.frames.push_back(static_cast<int16_t>(i * 100));
    s.start(ramp, true);
    const std::vector<int16_t> heard = pull(s, 250);
    ASSERT_EQ(heard.size(), 250u);
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], ramp.frames[i % 100]) << "frame " << i;
}

TEST(SoundStream, ALowerRateIsHeldForWholeOutputFrames) {
    SoundStream s;
    const SoundStream::Samples quarter{{100, 200, 300}, SoundStream::kRate / 4};  // 11025 Hz
    s.start(quarter, false);
    const std::vector<int16_t> heard = pull(s, 12);
    EXPECT_EQ(heard, (std::vector<int16_t>{100, 100, 100, 100, 200, 200, 200, 200, 300, 300, 300, 300}));
}

bool silent(const std::vector<int16_t>& v) {
    return std::all_of(v.begin(), v.end(), [](int16_t x) { return x == 0; });
}

// A sink that finds its source empty or at its end goes idle and stops pulling; whatever is
// asked for after that is never heard. So the stream gives silence, whole reads of it,
// before, between and after sounds, and a sound asked for after a long silence starts at
// once with its first sample.
TEST(SoundStream, NeverRunsDryAndASoundAfterSilenceStartsAtOnce) {
    SoundStream s;
    EXPECT_FALSE(s.atEnd());
    const std::vector<int16_t> before = pull(s, 882);
    EXPECT_EQ(before.size(), 882u);
    EXPECT_TRUE(silent(before));
    const auto shortSound = loud(1000, 441);  // 10 ms
    s.start(shortSound, false);
    const std::vector<int16_t> heard = pull(s, 882);
    ASSERT_EQ(heard.size(), 882u);
    EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + 441), shortSound.frames);
    EXPECT_TRUE(silent({heard.begin() + 441, heard.end()}));
    const std::vector<int16_t> between = pull(s, SoundStream::kRate * 3);
    EXPECT_EQ(between.size(), size_t{SoundStream::kRate} * 3);
    EXPECT_TRUE(silent(between));
    EXPECT_FALSE(s.atEnd());
    const auto next = loud(-2000, 100);
    s.start(next, false);
    EXPECT_EQ(pull(s, 100), next.frames);
}

}  // namespace
}  // namespace wuselix
