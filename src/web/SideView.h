#pragma once
// A side window (help, cheat console, highscore list) in the page: its scene objects drawn
// onto a surface of its client size exactly as the core draws them, its buttons, edit lines
// and tabs described to the page, which shows them as HTML over the drawing.
#include <cstdint>
#include <string>

#include "toolkit/Surface.h"

namespace wuselix {

class Control;
class Form;

class SideView {
public:
    SideView(Form& form, int32_t index) : form_(form), index_(index) {}
    // Sends what changed since the last call while the window is shown.
    void sync();
    // Shown and, when it lies on a page of tabs, on the page chosen now.
    static bool visibleNow(const Control& c);

private:
    std::string describeWidgets() const;

    Form& form_;
    int32_t index_;  // the window's place among the program's windows
    Surface drawn_;
    std::string widgets_;
};

}  // namespace wuselix
