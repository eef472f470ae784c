#pragma once
// Qt's keys and modifiers as the platform key codes and modifier set the game reads.
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace wuselix {

// The virtual-key code of a key event; nullopt for keys the game never sees.
std::optional<uint16_t> virtualKey(const QKeyEvent& e);
// Shift, Alt and Ctrl of the event together with the mouse buttons held now.
uint32_t shiftState(const QKeyEvent& e);

}  // namespace wuselix
