// What the player is shown besides the surfaces: window frames and sizes, a shown window
// brought to the front, box facts, and the runner's record of the recordings asked for.
#include <gtest/gtest.h>

#include "support/GlyphTextRenderer.h"
#include "script/SimHost.h"
#include "support/Turbo.h"
#include "toolkit/Form.h"
#include "toolkit/ModalBox.h"
#include "toolkit/Scheduler.h"

using namespace wuselix;

namespace {
class CountingForm : public Form {
public:
    using Form::Form;
    int shows = 0;

protected:
    void FormShow() override { ++shows; }
};
}  // namespace

TEST(WindowFrame, OuterSizeIsTheClientAreaWithItsFrameAndMenu) {
    struct Case {
        BorderStyle border;
        bool menu;
        int32_t width, height;
    };
    const Case cases[] = {
        {BorderStyle::Sizeable, true, 576, 460},   // 568 x 414 with a menu bar
        {BorderStyle::Sizeable, false, 300, 136},  // 292 x 109
        {BorderStyle::ToolWindow, false, 298, 131}, {BorderStyle::Dialog, false, 298, 134},
        {BorderStyle::None, false, 292, 109},
    };
    Scheduler clock;
    GlyphTextRenderer text;
    for (const Case& c : cases) {
        Form f("F", clock, text, c.menu ? 568 : 292, c.menu ? 414 : 109, false);
        f.Border = c.border;
        f.HasMenu = c.menu;
        EXPECT_EQ(f.Width(), c.width) << borderName(c.border);
        EXPECT_EQ(f.Height(), c.height) << borderName(c.border);
    }
}

TEST(WindowFrame, ACentredWindowIsCentredOnItsDesktopEachTimeItIsShown) {
    Scheduler clock;
    GlyphTextRenderer text;
    Form f("F", clock, text, 292, 109, false);
    f.ScreenCenter = true;
    Rect desktop{0, 0, 1000, 700};
    f.Desktop = &desktop;
    f.Show();
    EXPECT_EQ(f.Left, 350);  // (1000 - 300) / 2
    EXPECT_EQ(f.Top, 282);   // (700 - 136) / 2
    f.Hide();
    desktop = Rect{100, 50, 900, 650};  // the work area moved (a panel at the top left)
    f.Show();
    EXPECT_EQ(f.Left, 350);
    EXPECT_EQ(f.Top, 282);
}

TEST(WindowFrame, ShowingAShownWindowBringsItToTheFrontWithoutShowingItAgain) {
    Scheduler clock;
    GlyphTextRenderer text;
    CountingForm f("F", clock, text, 10, 10, false);
    int fronts = 0, changes = 0;
    f.onBringToFront = [&](Form&) { ++fronts; };
    f.onVisibilityChanged = [&](Form&) { ++changes; };
    f.Show();
    EXPECT_EQ(fronts, 0);
    f.Show();
    EXPECT_EQ(fronts, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.shows, 1);  // the show handler ran once
}

TEST(ModalBoxFacts, ButtonCaptionsAreShownWithoutTheirMarks) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Ja", "Ja"}, {"&Nein", "Nein"}, {"OK", "OK"}, {"Rock && Roll", "Rock & Roll"},
        {"A&", "A&"},  // a mark with nothing after it stays
        {"", ""},
    };
    for (auto [given, shown] : cases) EXPECT_EQ(shownCaption(given), shown) << given;
}

TEST(ModalBoxFacts, EachKindHasItsPlatformCaptionIconAndButtons) {
    const ModalBox error = errorBox("Wuselix 1.0", "'x' ist kein gültiger Integerwert");
    EXPECT_EQ(error.caption, "Wuselix 1.0");
    EXPECT_EQ(error.icon, BoxIcon::Error);
    EXPECT_EQ(error.buttons, std::vector<std::string>{"OK"});
    const ModalBox confirm = confirmBox("Wirklich?");
    EXPECT_EQ(confirm.caption, "Bestätigung");
    EXPECT_EQ(confirm.icon, BoxIcon::Question);
    EXPECT_EQ(confirm.buttons, (std::vector<std::string>{"&Ja", "&Nein"}));
    const ModalBox input = inputBox("Wuselix 1.0", "Name:", "incognito");
    EXPECT_EQ(input.buttons, (std::vector<std::string>{"OK", "Abbrechen"}));
    EXPECT_EQ(input.preset, "incognito");
    EXPECT_EQ(input.icon, BoxIcon::None);
}

TEST(SimHostSounds, OnlyARecordingThatExistsEndsTheLoop) {
    script::SimHost host;
    PlayWaveFlags(host, "Start", SND_ASYNC | SND_LOOP);
    EXPECT_TRUE(host.looping);
    EXPECT_EQ(host.lastSoundFlags, 13);
    PlayWave(host, "Schuss");  // no such recording: nothing is played, the music goes on
    EXPECT_TRUE(host.looping);
    EXPECT_EQ(host.lastSoundName, "Schuss");
    EXPECT_EQ(host.lastSoundFlags, 5);
    PlayWave(host, "leer");  // found without regard to case; it cuts the loop off
    EXPECT_FALSE(host.looping);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"Start", "Schuss", "leer"}));
}
