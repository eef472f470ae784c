#pragma once
// A side window (help, cheat console, highscore list) in the page: drawn as the core draws it
// (its panels and bevels included), its buttons, edit lines and tabs described to the page,
// which shows them as HTML over the drawing.
#include <cstdint>
#include <string>

#include "toolkit/Surface.h"

namespace wuselix {

class Form;

class SideView {
public:
    SideView(Form& form, int32_t index) : form_(form), index_(index) {}
    // Sends what changed since the last call while the window is shown.
    void sync();

private:
    std::string describeWidgets() const;

    Form& form_;
    int32_t index_;  // the window's place among the program's windows
    Surface drawn_;
    std::string widgets_;
};

}  // namespace wuselix
