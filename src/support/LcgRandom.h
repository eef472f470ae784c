#pragma once
// The game's pseudo-random generator: a 32-bit linear congruential generator
// (seed = seed * 0x08088405 + 1, the draw is the high word of seed * range). The game
// reseeds it from the virtual clock, so a replayed run draws the same numbers.
#include <cstdint>

namespace wuselix {

class LcgRandom {
public:
    void randomize(uint32_t seed) { seed_ = seed; }
    // An integer from 0 to range - 1, uniformly.
    int32_t next(int32_t range) {
        seed_ = seed_ * 0x08088405u + 1u;
        return static_cast<int32_t>((uint64_t{seed_} * static_cast<uint32_t>(range)) >> 32);
    }

private:
    uint32_t seed_ = 0;
};

}  // namespace wuselix
