// In levels 9 and 10 the point p45 runs away from the player until a wall stops it.
#include "game/TForm1.h"
#include "toolkit/BoxTests.h"

namespace wuselix {

void TForm1::Timer10Timer() {
    p45->setBounds(wrapSub(p45->Left(), RunawayDX), wrapSub(p45->Top(), RunawayDY), p45->Width(),
                   p45->Height());
    // The 5 x 5 point is tested as a 15 x 15 box, against the walls only.
    for (int32_t n = 1; n <= 25; ++n) {
        if (!BoxMeetsShape(p45->Left(), p45->Top(), 15, 15, shapeNamed('G', n))) continue;
        RunawayDX = 0;
        RunawayDY = 0;
        p45->setBounds(RunawayOldX, RunawayOldY, p45->Width(), p45->Height());
    }
    RunawayOldX = p45->Left();
    RunawayOldY = p45->Top();
}

}  // namespace wuselix
