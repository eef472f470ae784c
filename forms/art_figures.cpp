// Wuselix's face in all moods, the intro walker and the flying saucer of the enemies.
#include "forms/ArtKit.h"
#include "forms/ArtParts.h"

namespace wuselix::forms {

namespace {

constexpr Tones kSickSkin{0x1C4410, 0x4C9A24, 0x78C83C, 0xA8E468, 0xE0FAC0};

const Palette kFaceInk{
    {'k', 0x201408},  // eyes
    {'w', 0xFFFFFF},  // glint
    {'m', 0x6A2A00},  // lips
    {'i', 0x8A1024},  // inside of the mouth
    {'r', 0xFF5A5A},  // tongue
    {'c', 0xFFA038},  // cheeks
    {'d', 0x24501A},  // sick eyelids and lips
    {'b', 0x3C78F0},  // sweat drop
    {'B', 0xB8E0FF},  // its shine
    {'e', 0x2050FF},  // the odd face's blue eye
    {'n', 0xE01010},  // the odd face's red mouth line
};

// Features of a 15 x 15 face looking ahead; the sideways ones look right.
const Grid kHappyFront{
    "...............", "...............", "...............", "...............", "....wk...wk....",
    "....kk...kk....", "....kk...kk....", "...............", "..c.........c..", "...mmmmmmmmm...",
    "...miiiiiiim...", "....mirrrim....", ".....mmmmm.....", "...............", "...............",
};
const Grid kHappySide{
    "...............", "...............", "...............", "...............", "......wk..wk...",
    "......kk..kk...", "......kk..kk...", "...............", "....c.......c..", ".....mmmmmmmm..",
    ".....miiiiiim..", "......mirrim...", ".......mmmm....", "...............", "...............",
};
const Grid kSickFront{
    "...............", "...............", "............B..", "...........bbb.", "...ddd...ddd.b.",
    "....kk...kk....", "...............", "...............", "...............", "...............",
    ".....ddddd.....", "....d.....d....", "...d.......d...", "...............", "...............",
};
const Grid kSickSide{
    "...............", "...............", "..B............", ".bbb...........", "..b..ddd..ddd..",
    "......kk..kk...", "...............", "...............", "...............", "...............",
    "......ddddd....", ".....d.....d...", "....d.......d..", "...............", "...............",
};
const Grid kOddFront{
    "...............", "...............", "...............", "...............", "....we.........",
    "....ee...mmm...", "....ee.........", "...............", "...............", "...............",
    "....nnnnnnn....", "...............", "...............", "...............", "...............",
};

// A 15 x 15 face drawn onto a canvas of the given size; features looking left are the
// right-looking ones mirrored, so the light keeps coming from the top left.
Art face(int size, const Tones& skin, Grid features, bool mirror) {
    Art a = blankArt(size, size);
    shadedDisc(a, 7.5, 7.5, 7.5, skin);
    const Art ink = gridArt(features, kFaceInk);
    stamp(a, mirror ? mirrored(ink) : ink, 0, 0);
    return a;
}

}  // namespace

Art playerPicture(bool sick, Gaze gaze) {
    const Grid features = sick ? (gaze == Gaze::Front ? kSickFront : kSickSide)
                               : (gaze == Gaze::Front ? kHappyFront : kHappySide);
    return face(15, sick ? kSickSkin : kWuselixSkin, features, gaze == Gaze::Left);
}

// The walker's canvas is one pixel larger than its face: the last column and row stay clear.
Art walkerPicture(bool odd) { return face(16, kWuselixSkin, odd ? kOddFront : kHappyFront, false); }

Art saucerPicture(Gaze gaze) {
    const Palette body{
        {'o', 0x3A0008}, {'H', 0xFF6A50}, {'R', 0xE01414}, {'S', 0x980A14}, {'y', 0xFFE050},
        {'b', 0x5A0A14}, {'D', 0xFF8C9C}, {'d', 0xC04A5A}, {'w', 0xFFE8EC}, {'k', 0x28040C},
    };
    // A flat lens with lights around its rim.
    Art a = gridArt(
        {
            "...............",
            "...............",
            "...............",
            "...............",
            "...............",
            "...............",
            "...............",
            "..ooHHHHHHHoo..",
            ".oHHRRRRRRRRRo.",
            "oyRRyRRyRRyRRyo",
            ".ooSSSSSSSSSoo.",
            "...oobbbbboo...",
            ".....ooooo.....",
            "...............",
            "...............",
        },
        body);
    // The glass dome leans towards where the saucer flies; the pilot's eyes look there too.
    const int shift = gaze == Gaze::Left ? -1 : gaze == Gaze::Right ? 1 : 0;
    drawGrid(a, 3 + shift, 2,
             {
                 "...ooo...",
                 "..owwDo..",
                 ".owDDDdo.",
                 ".oDDDDdo.",
                 "oDDDDDDdo",
             },
             body);
    drawGrid(a, 6 + 2 * shift, 4, {"k.k", "k.k"}, body);
    return a;
}

void drawBigFace(Art& a, double cx, double cy, double r) {
    shadedDisc(a, cx, cy, r, kWuselixSkin);
    const auto inEllipse = [](double x, double y, double ex, double ey, double rx, double ry) {
        const double dx = (x - ex) / rx, dy = (y - ey) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    const double mouthTop = cy + 0.12 * r, mouthR = 0.55 * r;
    const auto inMouth = [&](double x, double y) {
        return y >= mouthTop && inEllipse(x, y, cx, mouthTop, mouthR, 0.62 * r);
    };
    const int x0 = static_cast<int>(cx - r), x1 = static_cast<int>(cx + r) + 1;
    const int y0 = static_cast<int>(cy - r), y1 = static_cast<int>(cy + r) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            for (const double side : {-1.0, 1.0}) {
                const double ex = cx + side * 0.32 * r, ey = cy - 0.28 * r;
                if (!inEllipse(px, py, ex, ey, 0.13 * r, 0.22 * r)) continue;
                const bool glint = inEllipse(px, py, ex - 0.04 * r, ey - 0.1 * r, 0.06 * r, 0.06 * r);
                plot(a, x, y, glint ? 0xFFFFFF : 0x201408);
            }
            if (!inMouth(px, py)) continue;
            const bool lip =
                !inMouth(px - 1, py) || !inMouth(px + 1, py) || !inMouth(px, py - 1) || !inMouth(px, py + 1);
            const bool tongue = inEllipse(px, py, cx, mouthTop + 0.62 * r, 0.36 * r, 0.3 * r);
            plot(a, x, y, lip ? 0x6A2A00 : tongue ? 0xFF5A5A : 0x8A1024);
        }
}

}  // namespace wuselix::forms
