// The side windows as every port shows them: which controls each has and of what kind, what
// changes when the page in front changes, and the platform's events carried back into the
// core as the lines a recording keeps.
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "StillPlatform.h"
#include "HeardInputs.h"
#include "shell/Driver.h"
#include "toolkit/VirtualKeys.h"
#include "shell/SideModel.h"
#include "toolkit/Scheduler.h"
#include "toolkit/Widgets.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

// A fixture that joins the driver to the game's scheduler and to a listener, so that whatever a
// SideModel sends through the driver can be read back from heard.lines as text.
class SideModelTest : public GameFixture {
protected:
    SideModelTest() {
        // The base class is already built here, so app and its scheduler exist. The members below
        // are initialised before this body runs, so the driver can be handed the listener at once.
        driver.attach(app.scheduler);
        driver.setDemo(heard);
        skipIntro();
    }
    // Looks the name up in the form, then asks the model for that control's place, which indexes
    // m.controls() of this model only. The name must be one the form has, and the control one the
    // model lists.
    static size_t at(const SideModel& m, std::string_view name) {
        const auto& all = m.form().controls();
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const Control* c) { return c->Name() == name; });
        EXPECT_NE(it, all.end()) << name;
        return *m.indexOf(*it);
    }
    // Sorted, so that a comparison does not depend on the order of the places; the expected names
    // must be sorted too. Repeats are kept, so a place reported twice shows up as a difference.
    static std::vector<std::string> names(const SideModel& m, const std::vector<size_t>& places) {
        std::vector<std::string> out;
        for (size_t i : places) out.push_back(m.controls()[i].control->Name());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared before driver, which is built from it: members are initialised in the order of
    // their declaration.
    StillPlatform platform;
    Driver driver{platform};
    HeardInputs heard{true};
};

// Form3 and Form5 are checked against fixed boxes, Form2 mostly against what boxOnWindow() gives.
// A control can be hidden in two ways here: on its own, as Edit1 is, or because its page is
// behind, as with Image2 on TabSheet1.
TEST_F(SideModelTest, EachWindowListsItsControlsWithKindPlacePageAndState) {
    app.Form3->Show();
    app.Form5->Show();
    struct Case {
        Form* form;
        const char* name;
        SideKind kind;
        Rect box;
        const char* caption;
        const char* page;  // the page it lies on, "" for none
        bool shown, enabled, focused, okGlyph, link;
    };
    // clang-format off
    const Case cases[] = {
        {app.Form3.get(), "Button1", SideKind::Button, {192, 80, 267, 105}, "Abrechen", "", true, true, true, false, false},
        {app.Form3.get(), "Edit1", SideKind::Edit, {64, 32, 225, 53}, "", "", false, true, false, false, false},
        {app.Form3.get(), "Button2", SideKind::Button, {40, 80, 115, 105}, "OK", "", false, true, false, false, false},
        {app.Form5.get(), "BitBtn1", SideKind::Button, {104, 208, 179, 233}, "OK", "", true, true, true, true, false},
        {app.Form5.get(), "p", SideKind::Frame, {16, 24, 258, 201}, "", "", true, true, false, false, false},
        {app.Form5.get(), "Label11", SideKind::Label, {96, 26, 96 + app.Form5->get<Label>("Label11").Width(), 39}, "Namen", "", true, true, false, false, false},
        {app.Form2.get(), "PageControl1", SideKind::Tabs, app.Form2->get<Control>("PageControl1").boxOnWindow(), "", "", true, true, false, false, false},
        {app.Form2.get(), "TabSheet3", SideKind::Page, app.Form2->get<Control>("TabSheet3").boxOnWindow(), "Info", "", true, true, false, false, false},
        {app.Form2.get(), "Label34", SideKind::Label, app.Form2->get<Control>("Label34").boxOnWindow(), "https://example.org/wuselix", "TabSheet3", true, true, false, false, true},
        {app.Form2.get(), "Image9", SideKind::Picture, app.Form2->get<Control>("Image9").boxOnWindow(), "", "TabSheet3", true, true, false, false, false},
        {app.Form2.get(), "Image2", SideKind::Picture, app.Form2->get<Control>("Image2").boxOnWindow(), "", "TabSheet1", false, true, false, false, false},  // its page is not in front
        {app.Form2.get(), "Shape5", SideKind::Shape, app.Form2->get<Control>("Shape5").boxOnWindow(), "", "TabSheet3", true, true, false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // No look() comes first: a newly built model already holds the state of its controls.
        SideModel model(*c.form);
        const SideControl& s = model.controls()[at(model, c.name)];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.box, c.box);
        EXPECT_EQ(s.caption, c.caption);
        // A page is held as a place in the same model's controls(), so its name is resolved
        // through this model. It is unset for a control on no page, and for a page itself.
        EXPECT_EQ(s.page ? model.controls()[*s.page].control->Name() : "", c.page);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.enabled, c.enabled);
        EXPECT_EQ(s.focused, c.focused);
        EXPECT_EQ(s.okGlyph, c.okGlyph);
        EXPECT_EQ(s.link, c.link);
    }
    SideModel help(*app.Form2);
    const SideControl& tabs = help.controls()[at(help, "PageControl1")];
    EXPECT_EQ(tabs.tabs, (std::vector<std::string>{"Figuren", "Gegenstände", "Steuerung", "Info"}));
    // Counted from 0: the fourth tab, "Info", belongs to TabSheet3, the page the table above
    // expects in front.
    EXPECT_EQ(tabs.activeTab, 3u);
    // The pages in the order of their tabs, which is not the order of their names.
    EXPECT_EQ(names(help, tabs.pages),
              (std::vector<std::string>{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"}));
    // names() has sorted the order away, so it is checked here by place: the third tab,
    // "Steuerung", belongs to TabSheet4, which leaves TabSheet3 for the fourth.
    EXPECT_EQ(help.controls()[tabs.pages[2]].control->Name(), "TabSheet4");
    // A control on a page is placed in its page, one in a panel in the panel.
    const SideControl& link = help.controls()[at(help, "Label34")];
    EXPECT_EQ(help.placeIn(link, link.page).left, 106);
    EXPECT_EQ(help.placeIn(link, link.page).top, 255);
    SideModel list(*app.Form5);
    const SideControl& heading = list.controls()[at(list, "Label11")];
    // The panel p starts at 16, 24 on the window and the heading at 96, 26, so inside the panel it
    // lies at 96 - 16 = 80 and 26 - 24 = 2.
    EXPECT_EQ(list.placeIn(heading, heading.parent).left, 80);
    EXPECT_EQ(list.placeIn(heading, heading.parent).top, 2);
}

// look() gives the places that changed since the look before. redraw() is asked after a look and
// is expected to be true when that look found changes and false when it found none.
TEST_F(SideModelTest, AfterAPageChangeOnlyThePagesAndWhatLiesOnThemChanged) {
    game().Info1->click();
    SideModel model(*app.Form2);
    EXPECT_EQ(model.look().size(), model.controls().size()) << "everything is new on the first look";
    EXPECT_TRUE(model.redraw());
    EXPECT_TRUE(model.look().empty()) << "nothing changed";
    EXPECT_FALSE(model.redraw());

    auto& tabs = app.Form2->get<PageControl>("PageControl1");
    // Kept before the switch, because the list of expected names needs the controls of the page
    // that goes behind as well as those of the page that comes to the front.
    const TabSheet* before = tabs.ActivePage;
    // Set on the control itself and not through chosePage(), so the next look() has to find the
    // change in the form.
    tabs.ActivePage = &app.Form2->get<TabSheet>("TabSheet4");
    std::vector<std::string> expected = {"PageControl1", "TabSheet3", "TabSheet4"};
    // The page control changes its active tab, and the controls lying directly on either page
    // change between shown and hidden. Controls elsewhere on the form must not be reported.
    for (const Control* c : app.Form2->controls())
        if (c->Parent() == before || c->Parent() == tabs.ActivePage) expected.push_back(c->Name());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(model, model.look()), expected);
    EXPECT_EQ(model.controls()[at(model, "PageControl1")].activeTab, 2u);
    EXPECT_FALSE(model.controls()[at(model, "Label34")].shown);
    EXPECT_TRUE(model.redraw()) << "the other page is drawn";

    // The focus moving from one control to the next changes those two only.
    SideModel cheat(*app.Form3);
    app.Form3->Show();
    // Taken after Show(), this look is the starting point, so that the next one reports the move
    // of the focus alone.
    cheat.look();
    app.Form3->setFocus(app.Form3->Edit1);
    EXPECT_EQ(names(cheat, cheat.look()), (std::vector<std::string>{"Button1", "Edit1"}));
    EXPECT_EQ(cheat.focused(), at(cheat, "Edit1"));
}

// Each case sends one event through the model, then checks both the line that was heard and, with
// done, that the core acted on it. The cases share one game and run in the order listed, so a
// later one starts from what the earlier ones left.
TEST_F(SideModelTest, APlatformEventReachesTheCoreAsTheLineARecordingKeeps) {
    game().NeuesSpiel1->click();
    struct Case {
        const char* what;
        Form* form;
        std::function<void(const SideModel&)> event;
        const char* line;
        std::function<bool()> done;
    };
    // A quote inside typed text is written with a backslash in the line, so WARP:4"x is heard as
    // "WARP:4\"x", while the edit field receives it without one.
    const Case cases[] = {
        {"a tab chosen", app.Form2.get(),
         [&](const SideModel& m) { m.chosePage(driver, at(m, "PageControl1"), 0); },
         "set Form2.PageControl1.ActivePage \"TabSheet1\"",
         [&] { return app.Form2->get<PageControl>("PageControl1").ActivePage->Name() == "TabSheet1"; }},
        {"the link clicked where it lies, its page in front", app.Form2.get(),
         [&](const SideModel& m) {
             // clickAt() finds the control by its point, so the link's page, the fourth, must be
             // brought to the front first. This sends a line of its own before the click.
             m.chosePage(driver, at(m, "PageControl1"), 3);
             const Rect link = app.Form2->Label34->boxOnWindow();
             m.clickAt(driver, link.left + 2, link.top + 2);
         },
         "click Form2 Label34",
         [&] { return host.urls == std::vector<std::string>{"https://example.org/wuselix"}; }},
        {"text typed", app.Form3.get(),
         [&](const SideModel& m) { m.typed(driver, at(m, "Edit1"), "WARP:4\"x"); },
         "set Form3.Edit1.Text \"WARP:4\\\"x\"", [&] { return app.Form3->Edit1->Text == "WARP:4\"x"; }},
        {"the focus given", app.Form3.get(), [&](const SideModel& m) { m.focusedBy(driver, at(m, "Edit1")); },
         "focus Form3 Edit1", [&] { return app.Form3->ActiveControl == app.Form3->Edit1; }},
        {"a button clicked", app.Form3.get(), [&](const SideModel& m) { m.click(driver, at(m, "Button1")); },
         "click Form3 Button1", [&] { return !app.Form3->Visible(); }},
        {"F1", app.Form2.get(), [&](const SideModel& m) { m.help(driver); }, "help Form2",
         [&] { return timer(1).Tag == 0; }},
        {"the close box", app.Form5.get(), [&](const SideModel& m) { m.close(driver); }, "close Form5",
         [&] { return !app.Form5->Visible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.form == app.Form2.get())
            game().Info1->click();
        else
            c.form->Show();
        // Cleared once the window is open, so that no line from an earlier case or from the
        // opening can pass for the event's own.
        heard.lines.clear();
        SideModel model(*c.form);
        c.event(model);
        ASSERT_FALSE(heard.lines.empty());
        // Only the last line is compared, since an event may send several, as the link case does.
        EXPECT_EQ(heard.lines.back(), c.line);
        EXPECT_TRUE(c.done());
    }
}

// Keys on a control: the control keeps the keys it edits with; the core has F1, Enter, Esc,
// Tab and every release.
TEST_F(SideModelTest, AKeyOnAControlGoesToTheControlOrToTheCore) {
    // What key() returns and what the core hears are separate: a released letter is heard as
    // "keyup Form3 65" and yet not taken. F1 arrives as a help line, not as a keydown.
    struct Case {
        const char* what;
        bool down;
        uint16_t key;
        bool taken;
        const char* line;  // what the core heard, "" for nothing
    };
    const Case cases[] = {
        {"a letter", true, 'A', false, ""},
        {"an arrow", true, vk::Left, false, ""},
        {"Enter", true, vk::Return, true, "keydown Form3 13"},
        {"Esc", true, vk::Escape, true, "keydown Form3 27"},
        {"Tab", true, vk::Tab, true, "keydown Form3 9"},
        {"F1", true, vk::F1, true, "help Form3"},
        {"a letter let go", false, 'A', false, "keyup Form3 65"},
    };
    app.Form3->Show();
    SideModel model(*app.Form3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.lines.clear();
        EXPECT_EQ(model.key(driver, c.down, c.key, 0), c.taken);
        EXPECT_EQ(heard.lines.empty() ? "" : heard.lines.back(), c.line);
    }
}

TEST_F(SideModelTest, WhatTheCoreHasAlreadyOrCannotTakeSendsNothing) {
    app.Form3->Show();
    SideModel model(*app.Form3);
    // Changed after the model was built and with no look() since, so typed() has to go by the
    // control's present text, not by the state the model read earlier.
    app.Form3->Edit1->Text = "abc";
    model.typed(driver, at(model, "Edit1"), "abc");  // the core set the text the platform shows
    app.Form3->Button1->setEnabled(false);
    model.click(driver, at(model, "Button1"));
    model.chosePage(driver, at(model, "Button1"), 0);  // not a page control
    EXPECT_TRUE(heard.lines.empty());
    // The link with another page in front is not under the point.
    game().Info1->click();
    SideModel help(*app.Form2);
    help.chosePage(driver, at(help, "PageControl1"), 2);
    // The page change just made is heard as a line itself and must not count against the click.
    heard.lines.clear();
    // The same point opens the link when its page is in front, so only the hidden page can keep
    // this click from reaching it.
    const Rect link = app.Form2->Label34->boxOnWindow();
    help.clickAt(driver, link.left + 2, link.top + 2);
    EXPECT_TRUE(heard.lines.empty());
    EXPECT_TRUE(host.urls.empty());
}

}  // namespace
