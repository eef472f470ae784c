#include "app/KeyMap.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "toolkit/Form.h"
#include "toolkit/VirtualKeys.h"

namespace wuselix {

std::optional<uint16_t> virtualKey(const QKeyEvent& e) {
    const int k = e.key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<uint16_t>(k);  // same codes as the capital letters and digits
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<uint16_t>(vk::F1 + k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Tab: return vk::Tab;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Menu;
    default: return std::nullopt;
    }
}

uint32_t shiftState(const QKeyEvent& e) {
    uint32_t s = 0;
    const Qt::KeyboardModifiers m = e.modifiers();
    if (m & Qt::ShiftModifier) s |= ss::Shift;
    if (m & Qt::AltModifier) s |= ss::Alt;
    if (m & Qt::ControlModifier) s |= ss::Ctrl;
    const Qt::MouseButtons b = QGuiApplication::mouseButtons();
    if (b & Qt::LeftButton) s |= ss::Left;
    if (b & Qt::RightButton) s |= ss::Right;
    if (b & Qt::MiddleButton) s |= ss::Middle;
    return s;
}

}  // namespace wuselix
