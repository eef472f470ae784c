// The crocodile seen from above and the snake that sweeps the lane of the last level.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "forms/ArtKit.h"
#include "forms/ArtParts.h"

namespace wuselix::forms {

namespace {

using Knots = std::initializer_list<std::pair<double, double>>;

// Piecewise linear through (position, value) knots, flat beyond the ends.
double along(double t, Knots knots) {
    const auto* k = knots.begin();
    if (t <= k->first) return k->second;
    for (; k + 1 != knots.end(); ++k) {
        const auto [t0, v0] = k[0];
        const auto [t1, v1] = k[1];
        if (t <= t1) return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
    }
    return k->second;
}

// Plots a round-ended stroke from (x0, y0) to (x1, y1) of the given radius.
void stroke(Art& a, double x0, double y0, double x1, double y1, double radius, Pixel p) {
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = static_cast<int>(std::min(y0, y1) - radius) - 1; y <= std::max(y0, y1) + radius + 1; ++y)
        for (int x = static_cast<int>(std::min(x0, x1) - radius) - 1; x <= std::max(x0, x1) + radius + 1;
             ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double t = len2 == 0 ? 0 : std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius) plot(a, x, y, p);
        }
}

constexpr Tones kCrocSkin{0x0C2C06, 0x2E6A18, 0x48962A, 0x6CBC3E, 0x9CDC64};

}  // namespace

Art crocPicture(int pose) {
    constexpr int kW = 24, kH = 83;
    constexpr double kMid = 12.0;
    Art a = blankArt(kW, kH);
    const double swing = pose == 0 ? 1.0 : -1.0;

    // Legs first, so the outline pass below joins them to the body. A leg reaches out
    // sideways and bends its foot towards the head or the tail; diagonal legs move together.
    struct Foot {
        int x, y, dir;
    };
    std::vector<Foot> feet;
    for (const int side : {-1, 1})
        for (const double hipY : {31.0, 56.0}) {
            const double reach = (hipY > 40 ? 1.0 : -1.0) * side * swing * 3.5;
            const double elbowX = kMid + side * 8.2, elbowY = hipY + reach * 0.2;
            const double footX = kMid + side * 9.2, footY = hipY + reach;
            const Pixel skin = side < 0 ? kCrocSkin.body : kCrocSkin.shadow;
            stroke(a, kMid + side * 4.0, hipY, elbowX, elbowY, 1.7, skin);
            stroke(a, elbowX, elbowY, footX, footY, 1.4, skin);
            feet.push_back({static_cast<int>(std::floor(footX)), static_cast<int>(std::floor(footY)),
                            reach >= 0 ? 1 : -1});
        }

    // The body: its half width along the length, the tail swaying against the legs.
    const Knots halfWidth{{0, 1.0},  {10, 2.1}, {26, 3.8}, {33, 6.2}, {44, 7.2}, {54, 6.8}, {60, 4.6},
                          {63, 5.6}, {66, 5.4}, {72, 4.4}, {79, 3.6}, {81, 2.8}, {83, 1.2}};
    const auto centre = [&](double y) {
        const double t = std::max(0.0, 1.0 - y / 30.0);
        return kMid - swing * 2.5 * t * t;
    };
    for (int y = 0; y < kH; ++y) {
        const double cy = y + 0.5, hw = along(cy, halfWidth), cx = centre(cy);
        for (int x = 0; x < kW; ++x) {
            const double off = x + 0.5 - cx, u = off / hw;
            if (std::abs(u) > 1.0) continue;
            // Lit from the top left: the left flank is light, the right one dark.
            Pixel p = u < -0.55 ? kCrocSkin.light : u > 0.55 ? kCrocSkin.shadow : kCrocSkin.body;
            // Rows of raised scutes down the back, one pair on the tail.
            const double d = std::abs(off);
            const bool scute = y > 3 && y < 59 && ((d > 0.6 && d < 2.0) || (y > 28 && d > 2.9 && d < 4.4));
            if (scute && y % 4 == 0) p = kCrocSkin.shine;
            if (scute && y % 4 == 1) p = kCrocSkin.shadow;
            plot(a, x, y, p);
        }
    }
    outlineShape(a, kCrocSkin.outline, true);

    // Pale claws on the tip of each foot.
    for (const Foot& f : feet)
        for (const int dx : {-1, 1}) {
            int y = f.y;
            while (isDrawn(a, f.x + dx, y + f.dir)) y += f.dir;
            plot(a, f.x + dx, y, 0xE0D8A8);
        }
    // Head details: bulging yellow eyes with slit pupils, nostrils, teeth along the jaws.
    for (const int side : {-1, 1}) {
        drawGrid(a, side < 0 ? 8 : 15, 63, {"o", "y", "k", "y"},
                 {{'o', kCrocSkin.outline}, {'y', 0xF0D828}, {'k', 0x101000}});
        plot(a, side < 0 ? 11 : 12, 80, kCrocSkin.outline);
        for (int ty = 70; ty <= 78; ty += 3) {
            const double edge = kMid + side * along(ty + 0.5, halfWidth);
            plot(a, static_cast<int>(std::floor(edge - side * 0.5)), ty, 0xF4F0DC);
        }
    }
    return a;
}

Art snakePicture(int pose) {
    constexpr int kW = 10, kH = 50;
    Art a = blankArt(kW, kH);
    const double phase = 2.0 * std::numbers::pi * pose / 3.0;
    // The spine wriggles more towards the tail; the head keeps steady.
    const auto centre = [&](double y) {
        const double sway = along(y, {{6, 0.0}, {16, 1.6}, {50, 2.0}});
        return 5.0 + sway * std::sin(2.0 * std::numbers::pi * y / 22.0 - phase);
    };
    const Knots halfWidth{{3, 0.8}, {4, 2.4}, {6, 3.3}, {9, 3.2}, {11, 2.3}, {30, 2.4}, {49.5, 0.9}};
    const Tones skin{0x06302C, 0x127A6C, 0x20AE98, 0x52D6BC, 0xA8F4E4};
    for (int y = 3; y < kH; ++y) {
        const double cy = y + 0.5, cx = centre(cy), thickness = along(cy, halfWidth);
        // Widen the rows where the body runs slanted, so it keeps its thickness.
        const double slope = centre(cy + 0.5) - centre(cy - 0.5);
        const double hw = thickness * std::sqrt(1.0 + slope * slope);
        for (int x = 0; x < kW; ++x) {
            const double u = (x + 0.5 - cx) / hw;
            if (std::abs(u) > 1.0) continue;
            Pixel p = u < -0.45 ? skin.light : u > 0.45 ? skin.shadow : skin.body;
            // A chain of yellow diamonds down the back, ending where the tail gets thin.
            const double off = std::abs(x + 0.5 - cx);
            const int k = y % 6;
            const bool diamond = (k == 1 && off < 1.6) || ((k == 0 || k == 2) && off < 0.6);
            if (y > 11 && thickness > 2.0 && diamond) p = 0xE8D040;
            plot(a, x, y, p);
        }
    }
    outlineShape(a, skin.outline, true);
    const int head = static_cast<int>(std::floor(centre(6.0)));
    plot(a, head - 2, 5, 0xFFE040);
    plot(a, head + 1, 5, 0xFFE040);
    // The forked tongue flicks out in the first pose and halfway in the second.
    const Palette red{{'r', 0xF03030}};
    if (pose == 0) drawGrid(a, head - 2, 0, {"r..r", ".rr.", ".rr."}, red);
    if (pose == 1) drawGrid(a, head - 2, 2, {".rr."}, red);
    return a;
}

}  // namespace wuselix::forms
