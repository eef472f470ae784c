#pragma once
// What a recording or a replay hears from a shell, and what it may change there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/ModalBox.h"

namespace wuselix {

// A modal box a shell has open, as a replay closes it: OK for a message, Yes or No for a
// question, a text or Abbrechen (nullopt) for an input box.
class ShownBox {
public:
    virtual ~ShownBox() = default;
    virtual void closeOk() = 0;
    virtual void closeYesNo(bool yes) = 0;
    virtual void closeInput(const std::optional<std::string>& text) = 0;
};

class Demo {
public:
    virtual ~Demo() = default;
    // An input of the player, written as a line of the script language, about to run at the
    // clock's now (outermost: not inside a box's loop); false drops it.
    virtual bool admit(std::string_view line, bool outermost) = 0;
    // The outermost input or tick has run, with every box it opened.
    virtual void settled() {}
    virtual void boxOpened(ShownBox& box, BoxKind kind) = 0;
    // The box has closed with the answer (ok, yes, no, cancel or a quoted text) after
    // staying open for ms of virtual time.
    virtual void boxClosed(BoxKind kind, std::string_view answer, int64_t ms) = 0;
    // A replay moves the clock itself: the shell's own clock then stays off, and the
    // shell asks the replay to look at the clock again after every change.
    virtual bool drivesClock() const { return false; }
    virtual void clockChanged() {}
    virtual bool muted() const { return false; }
    // The program ends with exitCode after this returns.
    virtual void programEnded(int exitCode) = 0;
};

}  // namespace wuselix
