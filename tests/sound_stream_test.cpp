// The desktop's sound stream: a recording cut off by the next one fades out instead of
// stopping mid-wave, a loop joins its end to its start, and the stream falls idle only
// after the last sound and a stretch of silence have been given.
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

TEST(SoundStream, FallsIdleOnlyAfterTheSoundAndItsTrailingSilence) {
    SoundStream s;
    EXPECT_FALSE(s.busy());
    EXPECT_TRUE(pull(s, 100).empty());  // nothing to give before any sound
    const auto shortSound = loud(1000, 441);  // 10 ms
    s.start(shortSound, false);
    const std::vector<int16_t> heard = pull(s, 441);
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](int16_t v) { return v == 1000; }));
    EXPECT_TRUE(s.busy());  // the sink still holds the end of it
    const std::vector<int16_t> tail = pull(s, SoundStream::kRate);
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](int16_t v) { return v == 0; }));
    EXPECT_FALSE(s.busy());
    EXPECT_TRUE(pull(s, 100).empty());
}

}  // namespace
}  // namespace wuselix
