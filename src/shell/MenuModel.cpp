/*
 * Flattens the game's menu items into entries, each with its parent's place and a kind worked out
 * from the tree. Entries keep the order of the items, so a parent's index is valid in both lists.
 */
#include "shell/MenuModel.h"

#include <algorithm>

#include "game/TForm1.h"

namespace wuselix {

std::vector<MenuEntry> menuEntries(const TForm1& game) {
    const std::vector<MenuItem*> items = game.menuItems();
    auto placeOf = [&](const MenuItem* item) -> std::optional<size_t> {
        const auto it = std::find(items.begin(), items.end(), item);
        // A null parent is not in the list, so a top-level item gets no place.
        if (it == items.end()) return std::nullopt;
        return static_cast<size_t>(it - items.begin());
    };
    // The walk starts at the parent, so Optionen1 is not a setting itself.
    auto isSetting = [&](const MenuItem* item) {
        for (const MenuItem* p = item->Parent; p; p = p->Parent)
            if (p == game.Optionen1) return true;
        return false;
    };
    std::vector<MenuEntry> entries;
    for (MenuItem* item : items) {
        const bool hasChildren =
            std::any_of(items.begin(), items.end(), [item](const MenuItem* m) { return m->Parent == item; });
        // The order decides: an item with children is a submenu even below Optionen1, and a dash
        // there stays a separator.
        const MenuEntryKind kind = hasChildren ? MenuEntryKind::Submenu
            : item->Caption == "-"             ? MenuEntryKind::Separator
            : isSetting(item)                  ? MenuEntryKind::Setting
                                               : MenuEntryKind::Command;
        entries.push_back({item, placeOf(item->Parent), kind});
    }
    return entries;
}

std::string_view kindName(MenuEntryKind kind) {
    switch (kind) {
    case MenuEntryKind::Submenu: return "menu";
    case MenuEntryKind::Separator: return "separator";
    case MenuEntryKind::Setting: return "setting";
    case MenuEntryKind::Command: return "command";
    }
    return "command";
}

}  // namespace wuselix
