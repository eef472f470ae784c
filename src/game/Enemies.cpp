// The two enemies: their move ticks, their pictures and their separation.
#include "game/SpriteSlot.h"
#include "game/TForm1.h"
#include "toolkit/BoxTests.h"
#include "toolkit/Scheduler.h"

namespace wuselix {

void TForm1::MoveEnemy(int32_t& x, int32_t& y, int32_t& oldX, int32_t& oldY, int32_t& dx, int32_t& dy,
                       int32_t frame, std::unique_ptr<Surface>& under, int32_t firstX, int32_t firstY) {
    SpriteSlot slot(x, y, oldX, oldY, under, 15, 15);
    Surface& window = *surface();
    slot.restoreAndSave(window, [&] {
        x = firstX;
        y = firstY;
        dx = 3;
        dy = 0;
    });
    // Over the crocodile the enemy would later put back pieces of it; it leaves black instead.
    if (BoxesMeet(x, y, 15, 15, CrocX, CrocY, 24, 83)) slot.blackOut();
    slot.draw(window, *ImageList1, frame);
    slot.advance();
    x = wrapAdd(x, dx);
    y = wrapAdd(y, dy);
    // A move that overlaps a wall or an enemy barrier by a pixel is refused; standing
    // right beside one is fine.
    auto refuseOn = [&](const Shape& obstacle) {
        if (!InsetMeetsVisible(x, y, 1, 14, obstacle)) return;
        dx = 0;
        dy = 0;
        x = oldX;
        y = oldY;
    };
    for (int32_t n = 1; n <= 25; ++n) refuseOn(shapeNamed('G', n));
    refuseOn(get<Shape>("F1"));
    refuseOn(get<Shape>("F2"));
}

void TForm1::Timer2Timer() {
    MoveEnemy(Enemy1X, Enemy1Y, Enemy1OldX, Enemy1OldY, Enemy1DX, Enemy1DY, Enemy1Frame, Enemy1Under, 100,
              100);
}

void TForm1::Timer5Timer() {
    MoveEnemy(Enemy2X, Enemy2Y, Enemy2OldX, Enemy2OldY, Enemy2DX, Enemy2DY, Enemy2Frame, Enemy2Under, 33,
              333);
}

void TForm1::FormTimer() {
    auto frameFor = [](int32_t dx) { return dx == 3 ? 1 : dx == -3 ? 0 : 2; };
    Enemy1Frame = frameFor(Enemy1DX);
    Enemy2Frame = frameFor(Enemy2DX);
}

void TForm1::Timer6Timer() {
    // Reseeded from the clock on every tick; on the virtual clock a replayed run draws the same.
    random_.randomize(scheduler().clockSeed());
    if (!BoxesMeet(Enemy1X, Enemy1Y, 15, 15, Enemy2X, Enemy2Y, 15, 15)) return;
    // Each draw repeats until it hits 1 or 2: which enemy (1 or 2), which axis (1 = x, 2 = y).
    int32_t which = 0, axis = 0;
    while (which != 1 && which != 2) which = random_.next(3);
    while (axis != 1 && axis != 2) axis = random_.next(4);
    // That one coordinate of that enemy goes back to its start value.
    const bool first = which == 1, horizontal = axis == 1;
    int32_t& coordinate = first ? (horizontal ? Enemy1X : Enemy1Y) : (horizontal ? Enemy2X : Enemy2Y);
    coordinate =
        first ? (horizontal ? Enemy1StartX : Enemy1StartY) : (horizontal ? Enemy2StartX : Enemy2StartY);
}

}  // namespace wuselix
