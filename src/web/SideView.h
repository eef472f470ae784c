#pragma once
// A side window (help, cheat console, highscore list) in the page: drawn as the core draws it
// (its panels and bevels included), its buttons, edit lines and tabs described to the page,
// which shows them as HTML over the drawing, and the page's events on them back to the core.
#include <cstdint>
#include <string>

#include "shell/SideModel.h"

namespace wuselix {

class Driver;
class Form;

class SideView {
public:
    SideView(Form& form, int32_t index) : model_(form), index_(index) {}
    int32_t index() const { return index_; }
    // Sends what changed since the last call while the window is shown.
    void sync();
    // A click on control i, the text of edit line i typed, tab `tab` of page control i
    // chosen, control i given the focus by the page.
    void click(Driver& driver, size_t i) const { model_.click(driver, i); }
    void typed(Driver& driver, size_t i) const;
    void chosePage(Driver& driver, size_t i, size_t tab) const { model_.chosePage(driver, i, tab); }
    void focused(Driver& driver, size_t i) const { model_.focusedBy(driver, i); }

private:
    SideModel model_;
    int32_t index_;  // the window's place among the program's windows
};

}  // namespace wuselix
