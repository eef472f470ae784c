// The items of the playfield: the L-bomb, the gate, its key, the exit of level 4 and the
// extra-life letter.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "forms/ArtKit.h"
#include "forms/ArtParts.h"

namespace wuselix::forms {

Art bombPicture() {
    Art a = blankArt(13, 20);
    shadedDisc(a, 6.5, 13.5, 6.5, {0x2A2C34, 0x565A64, 0x858B96, 0xB2B8C2, 0xF2F6FC});
    drawGrid(a, 0, 0,
             {
                 "........r.Y.r",
                 ".........oWo.",
                 "........YWWWY",
                 "........foWo.",
                 ".......f..Y.r",
                 ".......f.....",
                 "....nnnfn....",
                 "....nMMMn....",
             },
             {{'r', 0xFF5020},
              {'o', 0xFFA020},
              {'Y', 0xFFF040},
              {'W', 0xFFFFFF},
              {'f', 0xC8A070},
              {'n', 0x2A2C34},
              {'M', 0x9AA0AA}});
    return a;
}

Art gatePicture() {
    Art a = blankArt(23, 23);
    // A dark frame around planks of red wood four pixels wide, each lit from the left with
    // a dark seam on its right; two iron bands with rivets hold them.
    fillRect(a, 0, 0, 23, 23, 0x4A0C08);
    constexpr Pixel plank[] = {0xF04A34, 0xD82A22, 0xB41A18, 0x7A1010};
    for (int y = 2; y < 21; ++y)
        for (int x = 2; x < 21; ++x) plot(a, x, y, plank[(x - 2) % 4]);
    for (const int band : {4, 16}) {
        fillRect(a, 2, band, 21, band + 1, 0xB8C0C8);
        fillRect(a, 2, band + 1, 21, band + 3, 0x6A7078);
        for (int x = 4; x < 21; x += 4) plot(a, x, band + 1, 0xF0F4F8);
    }
    // The blue lock plate that the blue key opens.
    drawGrid(a, 14, 8,
             {
                 "bbbbb",
                 "bLLLb",
                 "bLkLb",
                 "bLkLb",
                 "bLLLb",
                 "bbbbb",
             },
             {{'b', 0x102A80}, {'L', 0x3C78F0}, {'k', 0x060618}});
    plot(a, 15, 9, 0xB8D8FF);
    return a;
}

Art keyPicture() {
    Art a = blankArt(15, 15);
    const Tones blue{0x0A1C60, 0x1A48C8, 0x3C78F0, 0x7CB0FF, 0xD8ECFF};
    // The bow: a ring whose hole stays open.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 9; ++x) {
            const double dx = x + 0.5 - 4.5, dy = y + 0.5 - 7.5, d2 = dx * dx + dy * dy;
            if (d2 <= 4.6 * 4.6 && d2 > 1.6 * 1.6) plot(a, x, y, litTone(dx / 4.6, dy / 4.6, blue));
        }
    fillRect(a, 8, 6, 15, 7, blue.light);
    fillRect(a, 8, 7, 15, 9, blue.body);
    fillRect(a, 8, 8, 15, 9, blue.shadow);
    fillRect(a, 10, 9, 12, 12, blue.body);
    fillRect(a, 13, 9, 15, 11, blue.body);
    outlineShape(a, blue.outline, true);
    return a;
}

Art exitPicture() {
    Art a = blankArt(20, 20);
    constexpr Pixel swirl[] = {0x5018B8, 0x9A38F0, 0x2C50E8};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const double dx = x + 0.5 - 10.0, dy = y + 0.5 - 10.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 9.8) continue;
            Pixel p;
            if (d > 8.8)
                p = 0x0A4A70;  // dark rim
            else if (d > 7.6)
                p = 0x40E8FF;  // glowing ring
            else if (d < 1.8)
                p = 0xFFFFFF;  // bright heart
            else if (d < 3.2)
                p = 0xB8ECFF;
            else {
                // Three arms winding in towards the heart.
                const double turn = std::atan2(dy, dx) / (2.0 * std::numbers::pi);
                const int arm = static_cast<int>(std::floor((turn + d / 9.0) * 3.0 + 30.0)) % 3;
                p = swirl[arm];
            }
            plot(a, x, y, p);
        }
    for (const auto& [x, y] : {std::pair{4, 5}, {15, 6}, {6, 15}, {13, 13}}) plot(a, x, y, 0xE8FCFF);
    return a;
}

Art lifeLetterPicture(int colouring) {
    struct Shades {
        Pixel dark, mid, light;
    };
    constexpr Shades shades[] = {
        {0x8A0808, 0xE01414, 0xFF6A5A},
        {0x9C2A04, 0xF0501A, 0xFF9A6A},
        {0xA85A00, 0xFF9014, 0xFFC86A},
        {0xA88C00, 0xFFE024, 0xFFF8A8},
    };
    const Shades& s = shades[std::clamp(colouring, 1, 4) - 1];
    Art a = blankArt(15, 15);
    // A bevelled L: light along the top and left edges, dark along the bottom and right.
    const auto inL = [](int x, int y) {
        return (x >= 3 && x <= 6 && y >= 1 && y <= 13) || (x >= 3 && x <= 12 && y >= 10 && y <= 13);
    };
    // A band of light sits lower in each colouring, so it runs down the letter as they
    // take turns.
    const int band = 1 + 3 * (colouring - 1);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            if (!inL(x, y)) continue;
            const bool lit = !inL(x - 1, y) || !inL(x, y - 1) || y == band || y == band + 1;
            const bool shaded = !inL(x + 1, y) || !inL(x, y + 1);
            plot(a, x, y, shaded ? s.dark : lit ? s.light : s.mid);
        }
    fillBackground(a, 0x000000);
    return a;
}

}  // namespace wuselix::forms
