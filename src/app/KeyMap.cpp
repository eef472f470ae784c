#include "app/KeyMap.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "toolkit/Form.h"

namespace wuselix {

std::optional<uint16_t> virtualKey(const QKeyEvent& e) {
    const int k = e.key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<uint16_t>(k);  // same codes as the capital letters and digits
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<uint16_t>(112 + k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Space: return 32;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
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
