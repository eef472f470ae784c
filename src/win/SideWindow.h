#pragma once
// A side window (help, cheat console, highscore list): buttons, tabs and the edit line as
// native controls in "MS Sans Serif", everything else (labels, pictures, shapes, bevels)
// drawn by the core into one picture of the window that the window and its pages show, on
// the platform's button face where the design has it. All of it by the screen's factor.
// The core keeps the state and the behaviour; clicks, typing, focus and keys go back.
#include <map>
#include <memory>
#include <vector>

#include "shell/SideModel.h"
#include "win/FormWindow.h"

namespace wuselix {

class SideWindow : public FormWindow {
public:
    SideWindow(Form& form, WinShell& shell);
    ~SideWindow() override;
    void refresh() override;
    // A key on its way to a control of this window; true when it went to the core instead.
    bool keyFromLoop(const MSG& msg) override;
    // Shows its part of the drawn picture; origin is the part's top-left in the core's window.
    void paintScene(HDC dc, POINT origin) const;
    // A click at point (x, y) of the core's window on a label or a picture.
    void click(int x, int y);

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    bool keyEvent(bool down, WPARAM key) override;
    void rescaled() override;

private:
    class Page;
    HWND build(size_t i, HWND parent);
    // Where the native control or page i lies in its page or the window, at the factor, with its font.
    void place(size_t i, HWND w) const;
    void command(WPARAM wp, HWND from);
    // The model's picture anew, with the platform's button face; true when it changed.
    bool redraw();

    SideModel model_;
    std::map<size_t, HWND> natives_;  // buttons, edit lines, page controls
    std::map<size_t, std::unique_ptr<Page>> pages_;  // the pages of the page controls
    bool syncing_ = false;
};

}  // namespace wuselix
