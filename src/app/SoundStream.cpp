/*
 * Mixes the playing recording and the fading one into the samples the sink pulls. start() swaps
 * the voices under the lock and readData() steps both through next(), where a voice without
 * samples counts as silence.
 */
#include "app/SoundStream.h"

#include <algorithm>

namespace wuselix {

namespace {
// In whole numbers 44100 * 6 / 1000 gives 264 samples.
constexpr int32_t kFadeFrames = SoundStream::kRate * 6 / 1000;
}  // namespace

void SoundStream::start(const Samples& samples, bool looped) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (current_.samples) {
        fading_ = current_;
        fadeLeft_ = kFadeFrames;
    }
    // Only the address is kept, so the samples must outlive their playing and fading.
    current_ = Voice{&samples, looped, 0};
}

int32_t SoundStream::next(Voice& v) {
    if (!v.samples) return 0;
    const auto& frames = v.samples->frames;
    size_t i = static_cast<size_t>(v.pos >> 32);
    if (i >= frames.size()) {
        if (!v.looped || frames.empty()) {
            v.samples = nullptr;
            return 0;
        }
        i %= frames.size();  // the loop joins its end to its start
        v.pos = (uint64_t{i} << 32) | (v.pos & 0xFFFFFFFFu);
    }
    // A 22050 Hz recording steps half a frame, so each of its frames is given twice.
    v.pos += (uint64_t{v.samples->rate} << 32) / kRate;
    return frames[i];
}

qint64 SoundStream::bytesAvailable() const {
    // Always a second ahead, so that the sink never takes the stream for ended.
    return kRate * 2 + QIODevice::bytesAvailable();
}

qint64 SoundStream::readData(char* data, qint64 maxlen) {
    const std::lock_guard<std::mutex> hold(lock_);
    auto* out = reinterpret_cast<int16_t*>(data);
    const qint64 count = maxlen / 2;
    for (qint64 n = 0; n < count; ++n) {
        int32_t s = next(current_);
        if (fading_.samples) {
            // The weight falls from 264/264 to 1/264, then the old voice is dropped.
            s += static_cast<int32_t>(int64_t{next(fading_)} * fadeLeft_ / kFadeFrames);
            if (--fadeLeft_ <= 0) fading_.samples = nullptr;
        }
        out[n] = static_cast<int16_t>(std::clamp(s, -32768, 32767));
    }
    return count * 2;
}

}  // namespace wuselix
