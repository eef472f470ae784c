/*
 * Turns the core's flat list of menu entries into nested native menus and keeps the items in the
 * same order, so that a command id leads straight back to its item. The constructor builds the
 * structure once; update() later copies only check marks and enabled states, and choose() hands a
 * picked item to the shell's driver.
 */
#include "win/MainMenu.h"

#include "game/TForm1.h"
#include "shell/MenuModel.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace wuselix {

MainMenu::MainMenu(TForm1& game, WinShell& shell) : shell_(shell), bar_(CreateMenu()) {
    const std::vector<MenuEntry> entries = menuEntries(game);
    // Filled as the loop goes, so a submenu must come before its children in the list; a null
    // handle would be their parent otherwise.
    std::vector<HMENU> menus(entries.size());  // the submenu each entry opens
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        // Separators and submenus are stored too, which keeps the places here equal to those in
        // entries.
        items_.push_back(e.item);
        HMENU parent = e.parent ? menus[*e.parent] : bar_;
        const std::wstring caption = wide(e.item->Caption);
        switch (e.kind) {
        case MenuEntryKind::Submenu:
            menus[i] = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menus[i]), caption.c_str());
            break;
        case MenuEntryKind::Separator: AppendMenuW(parent, MF_SEPARATOR, 0, nullptr); break;
        case MenuEntryKind::Setting:
        // The id is the place plus one because separators carry 0: the entry at place 4 gets id 5,
        // and items_[5 - 1] finds it again.
        case MenuEntryKind::Command: AppendMenuW(parent, MF_STRING, i + 1, caption.c_str()); break;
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
    shell_.driver().menu(*item);
    return true;
}

}  // namespace wuselix
