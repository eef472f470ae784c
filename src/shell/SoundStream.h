#pragma once
// The one voice of the game's sound, as 16-bit mono samples mixed for the sound server: it
// plays one recording at a time, once or looped without a gap, and a recording cut off by
// the next one fades out over a few milliseconds under the new one instead of stopping
// mid-wave, which would be heard as a click.
//
// It says when it has fallen silent, so that the player stops feeding the server between
// sounds instead of sending it silence. The caller keeps starting and reading apart (the
// desktop's player holds the sound server's lock around both). It knows no sound server, so
// that it sits below the ports and is tested without one.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wuselix {

class SoundStream {
public:
    static constexpr int kRate = 44100;  // every recording's rate divides it

    // A recording's samples at its own rate, decoded once.
    struct Samples {
        std::vector<int16_t> frames;
        uint32_t rate = kRate;
    };

    // Starts a recording; what plays now fades out under it.
    void start(const Samples& samples, bool looped);
    // Fills out with the next count frames; after the sound has ended, with silence.
    void read(int16_t* out, size_t count);
    // Whether a recording (or the fade of one) still sounds.
    bool sounding() const { return current_.samples || fading_.samples; }

private:
    struct Voice {
        const Samples* samples = nullptr;
        bool looped = false;
        uint64_t pos = 0;  // in source frames, 32.32 fixed point
    };
    // The voice's next sample, and its step on; an ended one-shot voice falls silent.
    static int32_t next(Voice& v);

    Voice current_, fading_;
    int32_t fadeLeft_ = 0;  // output frames of the fade still to come
};

}  // namespace wuselix
