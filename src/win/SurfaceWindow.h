#pragma once
// A drawn window: its surface shown in the client area, scaled by whole factors with black
// around it (the intro by the screen's factor from the top-left), repainting only the window
// pixels that show what changed. The game window adds the main menu and F11 full screen.
#include <memory>

#include "toolkit/Geometry.h"
#include "win/FormWindow.h"
#include "win/MainMenu.h"

namespace wuselix {

class TForm1;

class SurfaceWindow : public FormWindow {
public:
    // With game, the window carries its main menu.
    SurfaceWindow(Form& form, WinShell& shell, TForm1* game);
    void refresh() override;

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;
    bool keyEvent(bool down, WPARAM key) override;

private:
    Rect target() const;  // where the surface is shown in the client area
    void paint();
    void click(int x, int y);
    void toggleFullScreen();

    std::unique_ptr<MainMenu> menu_;
    bool fullScreen_ = false;
    WINDOWPLACEMENT normal_{};  // the place to go back to from full screen
};

}  // namespace wuselix
