// The sound stream: a recording cut off by the next one fades out instead of
// stopping mid-wave, a loop joins its end to its start, and the stream says when it has
// fallen silent, so that nothing is fed to the server between sounds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "shell/SoundStream.h"

namespace wuselix {
namespace {

std::vector<int16_t> pull(SoundStream& s, size_t frames) {
    std::vector<int16_t> out(frames);
    s.read(out.data(), frames);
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

// Between sounds nothing is fed: the stream says it is silent as soon as a one-shot sound
// has given its last sample (and a cut one has faded), never while a loop plays, and a
// sound asked for after a long silence starts at once with its first sample.
TEST(SoundStream, FallsSilentAfterItsLastSampleAndStartsAtOnceAfterSilence) {
    SoundStream s;
    EXPECT_FALSE(s.sounding());
    const auto shortSound = loud(1000, 441);  // 10 ms
    s.start(shortSound, false);
    EXPECT_TRUE(s.sounding());
    const std::vector<int16_t> heard = pull(s, 440);
    EXPECT_TRUE(s.sounding()) << "one sample still to come";
    EXPECT_EQ(pull(s, 1), std::vector<int16_t>{1000});
    EXPECT_FALSE(s.sounding());
    EXPECT_TRUE(silent(pull(s, 882)));

    const auto looped = loud(500, 100);
    s.start(looped, true);
    pull(s, SoundStream::kRate);
    EXPECT_TRUE(s.sounding()) << "a loop sounds on";
    s.start(shortSound, false);  // cuts the loop, which fades under it
    pull(s, 441);
    EXPECT_FALSE(s.sounding()) << "the 6 ms fade ended within the 10 ms sound";

    const auto next = loud(-2000, 100);
    s.start(next, false);
    EXPECT_EQ(pull(s, 100), next.frames);
}

}  // namespace
}  // namespace wuselix
