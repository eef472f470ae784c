#pragma once
// The recordings are WAVE resources of the program file, played with the platform's sound
// call straight from memory with the flags the game hands over. A new sound cuts the
// playing one; a name without a resource plays nothing.
#include <cstdint>
#include <string_view>

namespace wuselix {

void playWave(std::string_view name, uint16_t flags);

}  // namespace wuselix
