/*
 * Builds the native menu tree once from the game's item list and later finds items again by their
 * place in that list. Check marks and enabled states are set only in update, so it has to run
 * before a popup is seen. A choice is handed to the shell as input, together with the click to
 * perform.
 */
#include "win/MainMenu.h"

#include <algorithm>
#include <map>

#include "game/TForm1.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace wuselix {

MainMenu::MainMenu(TForm1& game, WinShell& shell) : shell_(shell), bar_(CreateMenu()) {
    items_ = game.menuItems();
    std::map<const MenuItem*, HMENU> submenus;  // parents come before their items
    for (size_t i = 0; i < items_.size(); ++i) {
        MenuItem* item = items_[i];
        HMENU parent = item->Parent ? submenus.at(item->Parent) : bar_;
        // Searches the whole list, as children come after their parent, and they need its submenu
        // in the map by then.
        const bool hasChildren = std::any_of(items_.begin(), items_.end(), [item](MenuItem* m) { return m->Parent == item; });
        if (hasChildren) {
            HMENU sub = CreatePopupMenu();
            submenus[item] = sub;
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), wide(item->Caption).c_str());
        } else if (item->Caption == "-") {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
        } else {
            // Ids start at 1 because 0 is left to the separators: items_[4] becomes command 5.
            AppendMenuW(parent, MF_STRING, i + 1, wide(item->Caption).c_str());
        }
    }
}

void MainMenu::update(HMENU popup) const {
    const int n = GetMenuItemCount(popup);
    for (int pos = 0; pos < n; ++pos) {
        const UINT id = GetMenuItemID(popup, pos);
        if (id == 0 || id == static_cast<UINT>(-1) || id > items_.size()) continue;  // separators, submenus
        const MenuItem* item = items_[id - 1];
        CheckMenuItem(popup, id, MF_BYCOMMAND | (item->Checked ? MF_CHECKED : MF_UNCHECKED));
        EnableMenuItem(popup, id, MF_BYCOMMAND | (item->Enabled ? MF_ENABLED : MF_GRAYED));
    }
}

bool MainMenu::choose(unsigned id) const {
    if (id == 0 || id > items_.size()) return false;
    MenuItem* item = items_[id - 1];
    shell_.input("menu " + item->Name(), [item] { item->click(); });
    return true;
}

}  // namespace wuselix
