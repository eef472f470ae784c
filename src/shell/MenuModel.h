#pragma once
// The game window's menu as every port builds it: each item in order, its parent's place and
// what kind of entry it is. A port makes the platform's menu from these entries and reads
// check marks and enabled states from the items as a menu opens.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace wuselix {

class MenuItem;
class TForm1;

enum class MenuEntryKind {
    Submenu,    // an item with items under it: on the bar, or a menu within a menu
    Separator,  // the caption "-": a line between items
    Setting,    // an item under "Optionen", shown with its check mark
    Command,    // every other item
};

struct MenuEntry {
    MenuItem* item;
    std::optional<size_t> parent;  // the parent's place among the entries; none on the menu bar
    MenuEntryKind kind;
};

// Parents come before their items.
std::vector<MenuEntry> menuEntries(const TForm1& game);
// The kind as a word: "menu", "separator", "setting", "command".
std::string_view kindName(MenuEntryKind kind);

}  // namespace wuselix
