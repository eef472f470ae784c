#pragma once
// The game window's main menu as a native menu bar built from the core's menu items:
// submenus, separators, and the check marks and enabled states read afresh whenever a
// submenu opens. A chosen command runs as the player's input.
#include <windows.h>

#include <vector>

namespace wuselix {

class MenuItem;
class TForm1;
class WinShell;

class MainMenu {
public:
    MainMenu(TForm1& game, WinShell& shell);
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;
    HMENU handle() const { return bar_; }
    // A submenu is about to open.
    void update(HMENU popup) const;
    // The command with that id was chosen; false for an id that is not the menu's.
    bool choose(unsigned id) const;

private:
    WinShell& shell_;
    HMENU bar_;
    std::vector<MenuItem*> items_;  // a command's id is its place here, plus one
};

}  // namespace wuselix
