// The eight pads in the gaps of the outer frame: wrap-around tunnels for the player.
#include "game/TForm1.h"
#include "toolkit/BoxTests.h"

namespace wuselix {

void TForm1::CheckTeleportPads() {
    for (int32_t n = 1; n <= 8; ++n) {
        const Shape& pad = shapeNamed('T', n);
        const Shape& to = get<Shape>(pad.Hint);
        // Pads work even though nobody can see them.
        if (!InsetMeets(PlayerX, PlayerY, 2, 13, pad.Left(), pad.Top(), pad.Width(), pad.Height())) continue;
        switch (to.Tag) {  // the destination's exit side
        case 0:
            PlayerX = wrapAdd(wrapAdd(to.Left(), to.Width()), 1);
            PlayerY = wrapAdd(to.Top(), 3);
            break;
        case 1:
            PlayerX = wrapAdd(to.Left(), 3);
            PlayerY = wrapAdd(wrapAdd(to.Top(), to.Height()), 1);
            break;
        case 2:
            PlayerX = wrapSub(to.Left(), 16);
            PlayerY = wrapAdd(to.Top(), 3);
            break;
        case 3:
            PlayerX = wrapAdd(to.Left(), 3);
            PlayerY = wrapSub(to.Top(), 16);
            break;
        default: break;
        }
    }
}

}  // namespace wuselix
