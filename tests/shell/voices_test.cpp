// The decoded recordings the sound stream plays from: every carried one, found by the name
// the game asks for in any case, and nothing for a name the game does not carry.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/Voices.h"
#include "shell/WaveSamples.h"
#include "support/Recordings.h"

namespace wuselix {
namespace {

std::string lower(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

TEST(Voices, EveryCarriedRecordingIsFoundByNameInAnyCase) {
    const Voices voices;
    ASSERT_FALSE(allRecordings().empty());
    for (const Recording& r : allRecordings()) {
        SCOPED_TRACE(std::string(r.name));
        const SoundStream::Samples* samples = voices.find(r.name);
        ASSERT_NE(samples, nullptr);
        EXPECT_EQ(voices.find(lower(r.name)), samples) << "the same voice, whatever the case";
        const auto decoded = decodeWave(r.bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_FALSE(samples->frames.empty());
        EXPECT_EQ(samples->frames, decoded->frames);
        EXPECT_EQ(samples->rate, decoded->rate);
    }
}

TEST(Voices, UnknownNamesFindNothing) {
    const Voices voices;
    for (std::string_view name : {"", "Schuss", "Auts", "Autsch ", "Startx"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(voices.find(name), nullptr);
    }
}

}  // namespace
}  // namespace wuselix
