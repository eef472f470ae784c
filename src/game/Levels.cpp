// The ten levels: each setup changes the current state, it does not describe a level whole.
// What a setup does not name keeps what earlier levels and games left behind.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "game/TForm1.h"
#include "toolkit/Application.h"

namespace wuselix {

namespace {

// The sentinel is the lowest int32_t, so an ordinary negative position such as -200 still counts
// as a value to set.
constexpr int32_t keep = std::numeric_limits<int32_t>::min();  // leave the value as it is

// Each coordinate defaults to keep separately: {} changes neither, and {keep, 40} changes only y.
struct Spot {
    int32_t x = keep, y = keep;
};

// The table fills these members by position, so swapping two Spots would still compile but move
// the wrong figure. The names in shown and hidden are looked up when the level starts.
struct LevelSetup {
    Spot player, enemy1, croc, enemy2, playerStart, enemy1Start, enemy2Start;
    std::vector<const char*> shown, hidden;
    std::vector<int32_t> timers;  // numbers of the timers it starts
};

// Rows stand in level order, level 1 at index 0. The static table is built on the first call and
// shared by later ones.
const std::array<LevelSetup, 10>& levelTable() {
    // clang-format off
    static const std::array<LevelSetup, 10> table = {{
        {{500, 300}, {100, 100}, {-200, -200}, {-300, -500}, {500, 300}, {100, 100}, {},
         {"g2", "g4", "L"},
         {"l1", "l2", "g12", "g13", "g14", "g16", "g17", "g18", "g22", "g23", "g24", "g25",
          "SchBlau", "TorBlau", "Telebim", "SchBlauSym", "Label1", "Label2"},
         {1, 2, 7}},
        {{500, 300}, {100, 100}, {448, 40}, {}, {500, 300}, {100, 100}, {}, {"L"}, {}, {1, 2, 4}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333}, {},
         {"g2"}, {1, 2, 4, 5}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333},
         {"g12", "g13", "g14", "Telebim", "TorBlau", "SchBlau"}, {}, {1, 2, 4, 5}},
        {{56, 200}, {208, 280}, {keep, 40}, {240, 320}, {56, 200}, {208, 280}, {240, 320},
         {"Label1", "l1", "l2", "g2", "g15", "g16", "g17", "g18", "g19"},
         {"TorBlau", "SchBlau", "Telebim"}, {1, 2, 4, 5, 7, 8}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333},
         {"l4"}, {"l1", "l2", "g4", "g18", "Label1"}, {1, 2, 4, 5}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333},
         {"g4", "g22", "g23", "g24", "g25"}, {}, {1, 2, 4, 5}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333},
         {"p100", "p101", "p102", "p103", "p104", "p105", "p106"}, {}, {1, 2, 4, 5}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333},
         {"g4", "g22", "g23", "g24", "g25"}, {"g16", "g17", "g19"}, {1, 2, 4, 5, 10}},
        {{500, 300}, {100, 100}, {keep, 40}, {33, 333}, {500, 300}, {100, 100}, {33, 333},
         {"g4", "g22", "g23", "g24", "g25"}, {"g16", "g17", "g19"}, {1, 2, 4, 5, 10, 11}},
    }};
    // clang-format on
    return table;
}

// Level 3 gives the crocodile {keep, 40}: CrocY becomes 40 and CrocX stays as it was.
void place(int32_t& x, int32_t& y, Spot s) {
    if (s.x != keep) x = s.x;
    if (s.y != keep) y = s.y;
}

}  // namespace

// Raises the level counter, resets the state common to all levels, then applies the table row on
// top. NeuesSpiel1Click sets the counter to 0 first, so a new game arrives here as level 1.
void TForm1::NextLevel() {
    Shape1->Tag = wrapAdd(Shape1->Tag, 1);
    Tag = 0;
    AnchorResetX = -136;
    AnchorResetY = -312;
    SweeperX = -100;
    SweeperY = -100;
    AnchorBonusPending = 1;
    // Timer3, Timer6, Timer9 and FormT are left as they are; NeuesSpiel1Click starts them.
    for (Timer* t : {Timer1, Timer2, Timer4, Timer5, Timer7, Timer8, Timer10, Timer11}) t->setEnabled(false);
    l4->Hide();
    // The lookup ignores case, so 'P' also finds p45. p101 to p106 lie beyond this loop, and the
    // level 8 row shows them.
    for (int32_t n = 1; n <= 100; ++n) shapeNamed('P', n).Show();

    const int32_t level = this->level();
    // Finishing level 10 raises the counter to 11, which has no table row, so the game must end
    // before the lookup.
    if (level == 11) {
        EndGame("Spiel geschafft!");
        return;
    }
    if (level < 1 || level > 10) return;  // only the cheat console gets here
    const LevelSetup& s = levelTable()[static_cast<size_t>(level - 1)];
    place(PlayerX, PlayerY, s.player);
    place(Enemy1X, Enemy1Y, s.enemy1);
    place(CrocX, CrocY, s.croc);
    place(Enemy2X, Enemy2Y, s.enemy2);
    place(PlayerStartX, PlayerStartY, s.playerStart);
    place(Enemy1StartX, Enemy1StartY, s.enemy1Start);
    place(Enemy2StartX, Enemy2StartY, s.enemy2Start);
    for (const char* name : s.shown) get<Control>(name).Show();
    for (const char* name : s.hidden) get<Control>(name).Hide();
    Caption = "Level " + std::to_string(level);

    switch (level) {
    case 1:
        // Level 1 doubles as the reset for a new game. Clearing Byte2 makes firstGamePending()
        // false, so NeuesSpiel1Click has to test that before it calls NextLevel.
        Leben->Tag = 5;
        showLives();
        Punkte->Tag = 0;
        showTag(*Punkte, "Punkte:");
        Notiz1->Byte2 = 0;
        break;
    case 5:
        Label1->Tag = 50;
        Label1->setCaption("50");
        break;
    case 6: Label1->setEnabled(false); break;  // nothing enables it again
    case 10:
        // Replaces the position of -100, -100 set above for every level.
        SweeperX = 432;
        SweeperY = 264;
        break;
    default: break;
    }
    // The timers start last, once the figures and walls of the level are in place.
    for (int32_t n : s.timers) timerNumber(n).setEnabled(true);
}

}  // namespace wuselix
