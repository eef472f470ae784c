/*
 * Runs the program on one endless loop: the page's events pass through take to the driver, and
 * present sends back what changed. The page and this shell name a window by its place, which
 * indexes both the window set and the app's forms, so the two must keep the same order. Two
 * deadlines on the page's clock, the driver's and a replay's, decide how long a turn sleeps. A box
 * or a wait for a lock runs further turns from inside a core call, so serve must bear being
 * entered again.
 */
#include "web/WebShell.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "game/TForm1.h"
#include "shell/HitTest.h"
#include "shell/MenuModel.h"
#include "shell/Replay.h"
#include "support/Recordings.h"
#include "support/Turbo.h"
#include "toolkit/MenuItem.h"
#include "toolkit/VirtualKeys.h"
#include "toolkit/Widgets.h"
#include "web/DemoStage.h"
#include "program/Wusel.h"

namespace wuselix {

namespace {
// The page's box, shown while serve runs the loop; a replay closes it by the place of its
// button, an input box with its text.
class PageBox : public PortBox {
public:
    PageBox(const ModalBox& facts, std::function<void()> serve) : facts_(facts), serve_(std::move(serve)) {}
    // An answer of -2 keeps the loop turning; the first other value ends it and stays in answer_
    // for chosen.
    void run() override {
        std::string buttons;
        // A newline goes between captions only, so two buttons arrive as two lines with no empty
        // one at the end.
        for (const std::string& b : facts_.buttons)
            buttons += (buttons.empty() ? "" : "\n") + shownCaption(b);
        page::openBox(kindName(facts_.kind), facts_.caption, facts_.text, iconName(facts_.icon), buttons,
                      facts_.preset);
        while ((answer_ = page::boxAnswer()) == -2) serve_();
    }
    int chosen() const override { return answer_; }
    std::string text() const override { return facts_.kind == BoxKind::Input ? page::boxText() : ""; }
    void closeOk() override { page::closeBox(0, ""); }
    // Answers are button places: Yes is 0, the first button, and No is 1.
    void closeYesNo(bool yes) override { page::closeBox(yes ? 0 : 1, ""); }
    // No text at all counts as the second button, while an empty text still confirms with 0.
    void closeInput(const std::optional<std::string>& text) override {
        page::closeBox(text ? 0 : 1, text.value_or(""));
    }

private:
    // Held by value, so the box does not depend on the caller's object living on.
    const ModalBox facts_;
    const std::function<void()> serve_;
    int32_t answer_ = -1;
};

// A recording of the page's, read and checked; why it cannot be replayed in error.
const std::string kUnplayable = "Diese Aufnahme lässt sich nicht abspielen:\n";

// Null when the recording cannot be read; error then holds the whole message for the player, not
// just the reason.
std::unique_ptr<Replay> replayOf(const page::File& file, std::string& error) {
    script::TextSource in(file.text);
    auto replay = Replay::read(in, file.name, Replay::Pace::real, error);
    if (!replay) error = kUnplayable + error;
    return replay;
}
}  // namespace

WebShell::WebShell() = default;
WebShell::~WebShell() = default;

// A kept recording is handed to the program before choose settles which store the windows are made
// with. If it cannot be read, the message waits until the program has begun, and the program runs
// as usual.
void WebShell::run() {
    std::string replayError;
    if (const page::File kept = page::kept(); !kept.name.empty())
        if (auto replay = replayOf(kept, replayError)) program_.replay(std::move(replay));
    // The bytes go to the page once, up front; play later sends only the name.
    for (const Recording& r : allRecordings()) page::recording(r.name, r.bytes.data(), r.bytes.size());
    ScoreStore& store = program_.choose(userStore_);
    program_.listen(driver_);
    makeProgram(
        store, pageRect(),
        [this](size_t i, bool visible) {
            const Form& f = windowSet_->form(i);
            page::showForm(static_cast<int32_t>(i), visible, windowSet_->title(i), f.Left, f.Top);
        },
        [](size_t) {});
    // The number kept is the window's place among all windows, not among the side views, because
    // take compares it with an event's form.
    for (size_t i = 0; i < windowSet_->size(); ++i)
        if (windowSet_->kind(i) == WindowKind::Side)
            sides_.emplace_back(windowSet_->form(i), static_cast<int32_t>(i));
    // The entries go out once; afterwards present sends only their checked and enabled flags.
    sendMenu();
    runProgram();
    program_.begin(*app_, [this](Replay& replay) { return std::make_unique<DemoStage>(replay, *this); });
    if (!replayError.empty()) driver_.perform([&] { showError(replayError); });
    for (;;) serve(true);
}

// The page's clock counts milliseconds with a fraction: 1.5 ms becomes 1500000 ns.
int64_t WebShell::wallNs() { return static_cast<int64_t>(emscripten_get_now() * 1e6); }

// Kept as a point in time, not a span: 250 asked for at 1000 is due at 1250. A new call replaces
// the old deadline, and no value disarms it.
void WebShell::armWakeUp(std::optional<int64_t> inMs) {
    if (inMs)
        wakeAt_ = emscripten_get_now() + static_cast<double>(*inMs);
    else
        wakeAt_.reset();
}

void WebShell::armStep(int64_t inMs) { stepAt_ = emscripten_get_now() + static_cast<double>(inMs); }

// After the input, a turn does one thing: a replay's step, else the driver's tick, else sleep. If
// both are due, the tick comes in a later turn.
void WebShell::serve(bool outermost, std::optional<int64_t> napMs) {
    // Inside a box's loop the page's input waits in its queue; a replay looks at it there
    // too, for Esc stops it even while a box is open.
    if (outermost || inputFilter) takeInput();
    // Read after the input, since handling it can take long and can move the deadlines.
    const double now = emscripten_get_now();
    if (stepAt_ && *stepAt_ <= now) {
        // Cleared before the call, because onStep may arm the next step and clearing afterwards
        // would lose it.
        stepAt_.reset();
        return onStep();
    }
    if (wakeAt_ && *wakeAt_ <= now) {
        wakeAt_.reset();
        return driver_.tick();
    }
    // The earlier deadline wins, and a nap caps it. At 1000, with a step at 1040 and a wake-up at
    // 1016.5, the sleep is 17 ms, rounded up so as not to wake just short of the deadline; a nap
    // of 5 makes it 5.
    std::optional<double> next = !stepAt_ ? wakeAt_ : !wakeAt_ ? stepAt_ : std::min(*stepAt_, *wakeAt_);
    if (napMs)
        next = std::min(next.value_or(now + static_cast<double>(*napMs)), now + static_cast<double>(*napMs));
    // With nothing armed the page sleeps until it has something for the program.
    page::wait(next ? static_cast<int32_t>(std::ceil(*next - now)) : -1);
}

// A window centred on the screen is centred on the page as it is now, after every resize.
void WebShell::followPage() { app_->Desktop = pageRect(); }

Rect WebShell::pageRect() { return Rect::ofSize(0, 0, page::pageWidth(), page::pageHeight()); }

// The filter is looked up afresh for each event, as handling the one before may have set or
// removed it.
void WebShell::takeInput() {
    followPage();
    for (page::Event e = page::poll(); e.kind != page::Event::None; e = page::poll())
        if (!inputFilter || !inputFilter(e)) take(e);
}

void WebShell::take(const page::Event& e) {
    // Comes before the window check, as a dropped recording belongs to no window.
    if (e.kind == page::Event::Demo) return offerReplay();
    const auto forms = app_->forms();
    if (e.form < 0 || static_cast<size_t>(e.form) >= forms.size()) return;
    Form& form = *forms[static_cast<size_t>(e.form)];
    // What a and b mean depends on the kind: key and modifiers, x and y, a menu item's place, or a
    // control and its tab.
    switch (e.kind) {
    case page::Event::KeyDown:
    case page::Event::KeyUp: {
        const bool down = e.kind == page::Event::KeyDown;
        const auto key = static_cast<uint16_t>(e.a);
        const auto mods = static_cast<uint32_t>(e.b);
        // F1 in a side window asks for its help, as the desktop's help key does.
        if (key == vk::F1 && windowSet_->kind(static_cast<size_t>(e.form)) == WindowKind::Side) {
            // The release is swallowed too, so the form does not see a key go up that it never saw
            // go down.
            if (down) driver_.help(form);
            return;
        }
        return driver_.key(form, down, key, mods);
    }
    case page::Event::Close: return driver_.close(form);
    case page::Event::Point: return clickAt(form, e.a, e.b);
    case page::Event::Menu: {
        const auto items = app_->Form1->menuItems();
        if (e.a < 0 || static_cast<size_t>(e.a) >= items.size()) return;
        MenuItem* item = items[static_cast<size_t>(e.a)];
        return driver_.menu(*item);
    }
    case page::Event::Click:
    case page::Event::Text:
    case page::Event::Tab:
    case page::Event::Focus: break;
    case page::Event::None:
    case page::Event::Demo: return;
    }
    // Only the four control events get here, and they share this check of the control's place. For
    // a window without a side view they do nothing.
    if (e.a < 0 || static_cast<size_t>(e.a) >= form.controls().size()) return;
    const auto i = static_cast<size_t>(e.a);
    for (const SideView& side : sides_) {
        if (side.index() != e.form) continue;
        if (e.kind == page::Event::Click) side.click(driver_, i);
        if (e.kind == page::Event::Focus) side.focused(driver_, i);
        if (e.kind == page::Event::Text) side.typed(driver_, i);
        if (e.kind == page::Event::Tab && e.b >= 0) side.chosePage(driver_, i, static_cast<size_t>(e.b));
    }
}

// A mouse click on a drawn window: the topmost visible object under it takes it.
void WebShell::clickAt(Form& form, int32_t x, int32_t y) { driver_.click(controlAt(form, x, y)); }

// The recording is parsed here only to check it; run reads it again after the reload.
void WebShell::offerReplay() {
    std::string error;
    const page::File file = page::dropped();
    if (replayOf(file, error)) {
        if (page::replay()) return;
        error = kUnplayable + file.name +
            ": der Browser kann sie nicht für das Neuladen aufbewahren (sein Speicher ist voll oder "
            "gesperrt)";
    }
    driver_.catchUp();
    driver_.perform([&] { showError(error); });
}

void WebShell::present() {
    // Must come first, as the loop below sends only the changes the surfaces have noted.
    app_->repaintAll();
    const auto forms = app_->forms();
    bool drawn = false;
    for (size_t i = 0; i < forms.size(); ++i) {
        Surface* s = forms[i]->surface();
        if (!s || s->changes().empty()) continue;
        if (forms[i]->Visible())
            for (const Rect& r : s->changes()) {
                page::present(static_cast<int32_t>(i), s->data(), s->width(), s->height(), r.left, r.top,
                              r.width(), r.height());
                drawn = true;
            }
        s->clearChanges();
    }
    // Counts one frame however many windows or rectangles were sent.
    if (drawn) countFrame();
    for (SideView& side : sides_) side.sync();
    std::string flags;
    for (const MenuItem* item : app_->Form1->menuItems()) {
        // Two digits an item, checked then enabled: 1101 is a checked, enabled item followed by an
        // unchecked, enabled one.
        flags += item->Checked ? '1' : '0';
        flags += item->Enabled ? '1' : '0';
    }
    if (flags != menuFlags_) page::menuState(menuFlags_ = flags);
    for (size_t i : windowSet_->retitled())  // the game window's caption follows the level
        page::caption(static_cast<int32_t>(i), windowSet_->title(i));
}

// One line an entry: its parent's number or -1, its kind and its caption. The cast keeps the
// number signed, so that -1 is not turned into a huge unsigned value.
void WebShell::sendMenu() {
    std::string lines;
    for (const MenuEntry& e : menuEntries(*app_->Form1))
        lines += std::to_string(e.parent ? static_cast<int64_t>(*e.parent) : -1) + "\t" +
            std::string(kindName(e.kind)) + "\t" + shownCaption(e.item->Caption) + "\n";
    page::menu(lines);
}

std::unique_ptr<PortBox> WebShell::makeBox(const ModalBox& facts) {
    return std::make_unique<PageBox>(facts, [this] { serve(false); });
}

// A name without a recording is passed over silently.
void WebShell::play(std::string_view name, uint16_t flags) {
    if (const Recording* r = findRecording(name)) page::play(r->name, flags & SND_LOOP);
}

void WebShell::openUrl(std::string_view url) { page::openUrl(url); }

// The page is told first, since nothing after the forced exit runs.
void WebShell::exitNow(int exitCode) {
    page::ended(exitCode);
    emscripten_force_exit(exitCode);
    __builtin_unreachable();
}

}  // namespace wuselix
