// The game window's menu as every port builds it.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "shell/MenuModel.h"
#include "toolkit/MenuItem.h"

using namespace wuselix;
using namespace wuselix::test;

// Flattens the menu entries of the fixture's game into rows of name, parent name and kind and
// compares them in order with a written-out list, so a moved, renested or retyped entry fails at
// its row's index.
TEST_F(GameFixture, TheMenuIsOneListOfEntriesParentsFirst) {
    struct Row {
        std::string name, parent, kind;
    };
    const std::vector<MenuEntry> entries = menuEntries(game());
    std::vector<Row> rows;
    // A parent is an index into this same list, turned into a name here: the parent of Leicht2
    // reads Schwierickkeitsgrad1, and an entry without one gets "".
    for (const MenuEntry& e : entries)
        rows.push_back(
            {e.item->Name(), e.parent ? entries[*e.parent].item->Name() : "", std::string(kindName(e.kind))});
    const std::vector<Row> expected = {
        {"datei1", "", "menu"},
        {"NeuesSpiel1", "datei1", "command"},
        {"Highscor1", "datei1", "command"},
        {"N2", "datei1", "separator"},
        {"Ende1", "datei1", "command"},
        {"Optionen1", "", "menu"},
        {"Schwierickkeitsgrad1", "Optionen1", "menu"},
        {"sehrleicht1", "Schwierickkeitsgrad1", "setting"},  // under "Optionen", however deep
        {"Leicht2", "Schwierickkeitsgrad1", "setting"},
        {"Leicht1", "Schwierickkeitsgrad1", "setting"},
        {"Schwer1", "Schwierickkeitsgrad1", "setting"},
        {"Turbo1", "Optionen1", "setting"},
        {"N1", "", "menu"},
        {"Info1", "N1", "command"},
    };
    // Stops on unequal sizes, because the loop indexes expected by the number of rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].parent, expected[i].parent) << i;
        EXPECT_EQ(rows[i].kind, expected[i].kind) << i;
    }
}
