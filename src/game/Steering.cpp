// Chase steering: about ten times a second each enemy, and the runaway point's anchor,
// gets a step towards the player along one axis.
#include "game/TForm1.h"
#include "toolkit/BoxTests.h"

namespace wuselix {

namespace {
int32_t distance(int32_t a, int32_t b) {
    const int32_t d = wrapSub(a, b);
    return d < 0 ? wrapNeg(d) : d;
}
}  // namespace

bool TForm1::touchesObstacle(int32_t x, int32_t y) const {
    // Visibility is read at every test: which walls stand changes with the level.
    for (int32_t n = 1; n <= 25; ++n)
        if (BoxMeetsShape(x, y, 15, 15, shapeNamed('G', n))) return true;
    return BoxMeetsShape(x, y, 15, 15, get<Shape>("f1")) || BoxMeetsShape(x, y, 15, 15, get<Shape>("f2"));
}

void TForm1::Steer(int32_t sx, int32_t sy, int32_t& dx, int32_t& dy, bool lookAhead) const {
    dx = 0;
    dy = 0;
    const int32_t px = PlayerX, py = PlayerY;
    const int32_t distX = distance(px, sx), distY = distance(py, sy);
    if (px > sx && py > sy) {
        // Right and below at equal distances gets no step: the rule breaks no tie there,
        // and the runaway point's standstill on that diagonal depends on it.
        if (distX > distY)
            dx = 3;
        else if (distX < distY)
            dy = 3;
    } else if (px < sx && py < sy) {
        if (distX > distY)
            dx = -3;
        else
            dy = -3;
    } else if (px < sx && py > sy) {
        if (distX < distY)
            dy = 3;
        else
            dx = -3;
    } else if (px > sx && py < sy) {
        if (distX < distY)
            dy = -3;
        else
            dx = 3;
    }
    if (!lookAhead) return;
    if (touchesObstacle(wrapAdd(sx, dx), sy)) {
        dx = 0;
        if (py > sy)
            dy = 3;
        else if (py < sy)
            dy = -3;
    }
    if (touchesObstacle(sx, wrapAdd(sy, dy))) {
        dy = 0;
        if (px > sx)
            dx = 3;
        else if (px < sx)
            dx = -3;
    }
}

void TForm1::Timer3Timer() {
    Steer(Enemy1X, Enemy1Y, Enemy1DX, Enemy1DY, !sehrleicht1->Checked);
    Steer(Enemy2X, Enemy2Y, Enemy2DX, Enemy2DY, !sehrleicht1->Checked && !Leicht2->Checked);
    Steer(AnchorX, AnchorY, RunawayDX, RunawayDY, true);
}

}  // namespace wuselix
