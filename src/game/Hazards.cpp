// The crocodile in its lane and the level-10 snake (the sweeper).
#include "game/SpriteSlot.h"
#include "game/TForm1.h"

namespace wuselix {

void TForm1::Timer4Timer() {
    SpriteSlot slot(CrocX, CrocY, CrocOldX, CrocOldY, CrocUnder, 24, 83);
    Surface& window = *surface();
    slot.restoreAndSave(window, [this] {
        CrocX = 448;
        CrocY = 27;
    });
    slot.blackOut();  // the crocodile leaves a black trail
    slot.draw(window, *ImageList2, CrocFrame);
    CrocFrame = CrocFrame == 1 ? 0 : wrapAdd(CrocFrame, 1);
    slot.advance();
    CrocY = wrapAdd(CrocY, 3);
    if (CrocY >= 340) CrocY = 27;  // past the bottom it starts again at the top of its lane
}

void TForm1::Timer11Timer() {
    SpriteSlot slot(SweeperX, SweeperY, SweeperOldX, SweeperOldY, SweeperUnder, 10, 50);
    Surface& window = *surface();
    slot.restoreAndSave(window, [this] {
        SweeperX = SweeperOldX = 432;
        SweeperY = SweeperOldY = 264;
        SweeperFrame = 0;
        SweeperDY = 0;
    });
    slot.draw(window, *ImageList4, SweeperFrame);
    // Poses 0..2 head up, 3..5 head down; the pose advances on every tick.
    if (SweeperDY == 3) SweeperFrame = wrapSub(SweeperFrame, 3);
    SweeperFrame = SweeperFrame >= 2 ? 0 : wrapAdd(SweeperFrame, 1);
    slot.advance();
    // It turns on the place just drawn; the level start at 264 lies beyond the lower turn,
    // so it always sets off upwards.
    if (SweeperY <= 51) SweeperDY = 3;
    if (SweeperY >= 248) SweeperDY = -3;
    if (SweeperDY == 3) SweeperFrame = wrapAdd(SweeperFrame, 3);
    SweeperY = wrapAdd(SweeperY, SweeperDY);
}

}  // namespace wuselix
