#pragma once
// The one voice of the game's sound, as a stream of 16-bit mono samples that the audio
// sink pulls: it plays one recording at a time, once or looped without a gap, and a
// recording cut off by the next one fades out over a few milliseconds under the new one
// instead of stopping mid-wave, which would be heard as a click.
//
// The stream never runs dry: between sounds it gives silence. A sink that finds its source
// empty goes idle and stops pulling, and what is asked for after that is never heard.
// Sounds are started on the game's thread while the sink pulls on its own, so both sides
// take the lock.
#include <QIODevice>
#include <cstdint>
#include <mutex>
#include <vector>

namespace wuselix {

class SoundStream : public QIODevice {
public:
    static constexpr int kRate = 44100;  // every recording's rate divides it

    // A recording's samples at its own rate, decoded once.
    struct Samples {
        std::vector<int16_t> frames;
        uint32_t rate = kRate;
    };

    // Open from the start and unbuffered: a buffer would hold back up to 16 KB of the old
    // recording, heard after a new one was asked for.
    SoundStream() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    // Starts a recording; what plays now fades out under it.
    void start(const Samples& samples, bool looped);

    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        const Samples* samples = nullptr;
        bool looped = false;
        uint64_t pos = 0;  // in source frames, 32.32 fixed point
    };
    // The voice's next sample, and its step on; an ended one-shot voice falls silent.
    static int32_t next(Voice& v);

    std::mutex lock_;
    Voice current_, fading_;
    int32_t fadeLeft_ = 0;  // output frames of the fade still to come
};

}  // namespace wuselix
