/*
 * Steps each voice through its recording at the output rate and adds the fading one under a gain
 * that falls in a straight line. A voice without samples is silent. Samples are held by pointer,
 * so they must outlive their playing.
 */
#include "shell/SoundStream.h"

#include <algorithm>

namespace wuselix {

namespace {
// 44100 * 6 / 1000 cuts to 264 output frames.
constexpr int32_t kFadeFrames = SoundStream::kRate * 6 / 1000;
}  // namespace

void SoundStream::start(const Samples& samples, bool looped) {
    if (current_.samples) {
        fading_ = current_;
        fadeLeft_ = kFadeFrames;
    }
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
    // A recording at 22050 moves on half a source frame per output frame, so each of its samples
    // is heard twice.
    v.pos += (uint64_t{v.samples->rate} << 32) / kRate;
    const int16_t sample = frames[i];
    if (!v.looped && (v.pos >> 32) >= frames.size()) v.samples = nullptr;  // its last sample
    return sample;
}

void SoundStream::read(int16_t* out, size_t count) {
    for (size_t n = 0; n < count; ++n) {
        int32_t s = next(current_);
        if (fading_.samples) {
            s += static_cast<int32_t>(int64_t{next(fading_)} * fadeLeft_ / kFadeFrames);
            if (--fadeLeft_ <= 0) fading_.samples = nullptr;
        }
        out[n] = static_cast<int16_t>(std::clamp(s, -32768, 32767));
    }
}

}  // namespace wuselix
