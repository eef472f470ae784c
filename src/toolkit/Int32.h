#pragma once
// Game arithmetic is signed 32-bit and wraps in two's complement (lives doubled again and
// again, a score plus a bonus); these helpers make the wrap well defined, never undefined behaviour.
#include <cstdint>

namespace wuselix {

constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t wrapNeg(int32_t a) { return wrapSub(0, a); }

}  // namespace wuselix
