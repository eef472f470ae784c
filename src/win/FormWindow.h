#pragma once
// The Win32 window of one core window: framed as the core window asks (border, caption,
// place, client size), its close box and keys handed to the core. The game and intro
// windows show a surface, the side windows native controls. Places and sizes are the core's
// times the whole factor of the screen's DPI, and follow it when the DPI changes.
#include <cstdint>

#include "win/Window.h"

namespace wuselix {

class Form;
class WinShell;

// Shift, Alt and Ctrl held now, with the mouse buttons, as the core's modifier set.
uint32_t modifiersHeld();

class FormWindow : public Window {
public:
    FormWindow(Form& form, WinShell& shell) : form_(form), shell_(shell) {}
    Form& form() const { return form_; }
    // Brings what the window shows up to date with the core window.
    virtual void refresh() = 0;
    // Shows the window where and how the core window asked to be.
    void showAsAsked();
    // A message of the loop on its way to a child control; true when the window took it.
    virtual bool keyFromLoop(const MSG&) { return false; }
    // The whole factor by which the window shows the core's pixels.
    int scale() const { return scale_; }

protected:
    // Creates the window with the core window's frame around its client size.
    void make(HMENU menu);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    // A key down or up as the core reads it; true when the window took it.
    virtual bool keyEvent(bool down, WPARAM key);
    // The factor has changed: the window's contents follow it.
    virtual void rescaled() {}

    Form& form_;
    WinShell& shell_;

private:
    // The outer rectangle around the core's client size at the factor, from left, top, with
    // the frame of dpi.
    RECT outerAt(int left, int top, UINT dpi) const;
    void fitClient();
    void followDpi(UINT dpi, const RECT& suggested);

    int scale_ = 1;
    bool hasMenu_ = false;
};

}  // namespace wuselix
