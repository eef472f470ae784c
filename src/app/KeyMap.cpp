/*
 * Translates Qt key events into what the game reads: virtualKey() gives the key code, and
 * shiftState() gives the modifiers and mouse buttons packed into one number. Neither keeps state
 * of its own.
 */
#include "app/KeyMap.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "shell/Modifiers.h"
#include "toolkit/VirtualKeys.h"

namespace wuselix {

std::optional<uint16_t> virtualKey(const QKeyEvent& e) {
    const int k = e.key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<uint16_t>(k);  // same codes as the capital letters and digits
    // Qt numbers its function keys consecutively, so the offset carries over: Key_F5 is Key_F1 + 4
    // and becomes vk::F1 + 4. F13 and above end in nullopt.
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
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;  // Shift+Tab
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Menu;
    default: return std::nullopt;
    }
}

uint32_t shiftState(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    // A key event carries no mouse buttons, so they are asked of the application. Held is filled
    // by position, so the order of the arguments matters.
    const Qt::MouseButtons b = QGuiApplication::mouseButtons();
    return shiftState(Held{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier),
                           m.testFlag(Qt::ControlModifier), b.testFlag(Qt::LeftButton),
                           b.testFlag(Qt::RightButton), b.testFlag(Qt::MiddleButton)});
}

}  // namespace wuselix
