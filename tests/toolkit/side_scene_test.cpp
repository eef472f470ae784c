// A side window's drawn picture: its lines cut off at the panel that holds them, its labels
// drawn, the platform's own controls left to the platform.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "toolkit/SideScene.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

const Pixel kFace = toPixel(clBtnFace), kShadow = 0x808080, kHighlight = 0xFFFFFF;

// The highscore window: the panel p at 16, 24, 242 x 177 holds the lines between the rows.
TEST(SideScene, TheHighscoreTableKeepsItsLinesInsideItsPanel) {
    MemoryScoreStore store;
    GlyphTextRenderer text;
    script::SimHost host;
    Wusel app{host, store, text};
    const Surface s = sideScene(*app.Form5);
    struct Case {
        std::string what;
        int32_t x, y;
        Pixel expected;
    };
    const std::vector<Case> cases = {
        {"the panel's raised top edge", 100, 24, kHighlight},
        {"Bevel11, starting left of the panel, inside it", 20, 24 + 29, kShadow},
        {"  its lower, light line", 20, 24 + 30, kHighlight},
        {"  cut off left of the panel", 8, 24 + 29, kFace},
        {"Bevel10, reaching right of the panel, inside it", 250, 24 + 108, kShadow},
        {"  cut off right of the panel", 262, 24 + 108, kFace},
        {"the OK button is the platform's to draw", 104 + 37, 208 + 12, kFace},
    };
    for (const Case& c : cases) EXPECT_EQ(s.pixel(c.x, c.y), c.expected) << c.what;
    // "Niemand" in black in place 1's name label
    const Rect name = app.Form5->get<Label>("n1").boxOnWindow();
    int black = 0;
    for (int32_t y = name.top; y < name.bottom; ++y)
        for (int32_t x = name.left; x < name.right; ++x) black += s.pixel(x, y) == 0;
    EXPECT_GT(black, 20);
}

}  // namespace
