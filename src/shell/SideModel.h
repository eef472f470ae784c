#pragma once
// A side window (help, cheat console, highscore list) as every port shows it: its controls
// as plain data, in the window's order (which is the drawing order), what changed since the
// port last looked, the picture the core draws under the platform's controls, and the
// player's input on a native control carried back into the core as a line of the script.
// A port makes one native control a control it shows, updates those that changed, and
// hands its events here; the behaviour (focus, tab order, Enter, Esc, F1) is the Form's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Geometry.h"
#include "toolkit/Surface.h"

namespace wuselix {

class Control;
class Driver;
class Form;

enum class SideKind {
    Button,   // a push button, an OK button with the platform's OK glyph
    Edit,     // a line of text
    Tabs,     // a page control: its tabs, the pages under them
    Page,     // one page of a page control
    Frame,    // a panel or a bevel line
    Label,    // a text; a link when it takes clicks
    Picture,  // a picture; it takes clicks
    Shape,    // a drawn figure
};

// A button, an edit line or a page control: the platform's own control. The rest is in the
// picture the core draws, a page the place its page control shows.
inline bool isNative(SideKind k) {
    return k == SideKind::Button || k == SideKind::Edit || k == SideKind::Tabs;
}

struct SideControl {
    Control* control = nullptr;
    SideKind kind = SideKind::Shape;
    std::optional<size_t> parent;  // the control it lies in, by its place in the list
    std::optional<size_t> page;    // the page it lies on, by its place in the list
    Rect box;                      // on the window's client area, at the design's size
    // A button's caption, an edit line's text, a label's caption.
    std::string caption;
    std::string hint;               // a label's whole text where it is drawn cut short
    int32_t maxLength = 0;          // an edit line's longest text; 0 for none
    std::vector<std::string> tabs;  // a page control's tab captions
    std::vector<size_t> pages;      // its pages under the tabs, by their places in the list
    size_t activeTab = 0;           // a page control's page in front
    bool shown = false;             // what the player sees: its page in front, every parent shown
    bool visible = false;           // its own Visible, whatever its parents do
    bool enabled = false;
    bool focused = false;  // the window's focus is on it
    bool okGlyph = false;  // a button of the OK kind
    bool link = false;     // a label that takes clicks
    bool operator==(const SideControl&) const = default;
};

class SideModel {
public:
    explicit SideModel(Form& form);

    Form& form() const { return form_; }
    // Every control of the window, as at the last look.
    const std::vector<SideControl>& controls() const { return controls_; }
    std::optional<size_t> indexOf(const Control* c) const;
    // The control with the window's focus, as at the last look.
    std::optional<size_t> focused() const;
    // Reads the window anew: the controls that changed since the last look, in order; every
    // control on the first.
    std::vector<size_t> look();
    // The control shown at window point (x, y), topmost first, the page in front only.
    std::optional<size_t> at(int32_t x, int32_t y) const;
    // c's box in the box of the control at holder (the window for none).
    Rect placeIn(const SideControl& c, std::optional<size_t> holder) const;

    // Draws the window as the core draws it, the platform's controls left out, the design's
    // button face in the platform's colour face; true when it differs from the last picture.
    bool redraw(std::optional<Color> face = std::nullopt);
    const Surface& scene() const { return scene_; }

    // The player's input on the native controls, into the core through the driver.
    // A click on control i: a button, a label or a picture (the link among them).
    void click(Driver& driver, size_t i) const;
    // A click at window point (x, y) on what the core draws: the label or picture shown there.
    void clickAt(Driver& driver, int32_t x, int32_t y) const;
    // The text of edit line i is now text (nothing when the core has it already).
    void typed(Driver& driver, size_t i, std::string_view text) const;
    // The player chose tab `tab` of page control i.
    void chosePage(Driver& driver, size_t i, size_t tab) const;
    // The platform gave control i the focus.
    void focusedBy(Driver& driver, size_t i) const;
    // F1 anywhere in the window: its help event.
    void help(Driver& driver) const;
    // A key pressed (down) or released on one of the window's native controls: F1 raises the
    // help event, Enter and Esc go to the core's default and cancel buttons and Tab along its
    // tab order, every release reaches the core as well. True when the control must not have it.
    bool key(Driver& driver, bool down, uint16_t key, uint32_t mods) const;
    // The window's close box.
    void close(Driver& driver) const;

private:
    SideControl read(Control& c) const;

    Form& form_;
    std::vector<SideControl> controls_;
    bool looked_ = false;
    Surface scene_;
};

}  // namespace wuselix
