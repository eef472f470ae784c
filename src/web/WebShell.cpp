/*
 * Runs the program core against the page. run hands over the recordings, builds the core and
 * connects its windows, then repeats four steps for good: advance the clock, take input, send what
 * changed, sleep. runBox repeats the same steps without taking input until the box is answered.
 * Windows, controls and menu items are known to the page only by their place in the core's lists,
 * so both directions depend on the same order.
 */
#include "web/WebShell.h"

#include <emscripten.h>

#include <algorithm>

#include "game/TForm1.h"
#include "support/Recordings.h"
#include "support/Turbo.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Widgets.h"
#include "web/Page.h"
#include "windows/Wusel.h"

namespace wuselix {

namespace {
// After a stall (a hidden tab, a debugger) the clock skips ahead instead of racing
// through every missed tick.
constexpr int64_t kMaxLagMs = 250;
// With nothing due the loop still wakes this often; input and boxes wake it at once.
constexpr int64_t kIdleMs = 1000;
}  // namespace

// Defined here because destroying app_ needs the complete Wusel, which the header only declares.
WebShell::WebShell() = default;
WebShell::~WebShell() = default;

void WebShell::run() {
    started_ = emscripten_get_now();
    for (const Recording& r : allRecordings()) page::recording(r.name, r.bytes.data(), r.bytes.size());
    app_ = std::make_unique<Wusel>(*this, store_, text_);
    app_->Desktop = Rect::ofSize(0, 0, page::pageWidth(), page::pageHeight());
    const auto forms = app_->forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        // Set before the core runs, so that the windows it shows reach the page; i is captured by
        // value because the callback outlives the loop.
        forms[i]->onVisibilityChanged = [i](Form& f) {
            page::showForm(static_cast<int32_t>(i), f.Visible(), f.Caption, f.Left, f.Top);
        };
        // A window without a surface of its own is drawn by a SideView, which keeps the place
        // among all windows, not the one within sides_.
        if (!forms[i]->surface()) sides_.emplace_back(*forms[i], static_cast<int32_t>(i));
    }
    sendMenu();
    app_->run();
    for (;;) {
        catchUp();
        takeInput();
        present();
        sleepUntilDue();
    }
}

// Wall time since the start less what was skipped. With the wall at 10000, nothing skipped and the
// scheduler at 4000, the lag is 6000: offset_ grows by 5750 and the result is 4250, just kMaxLagMs
// ahead.
int64_t WebShell::virtualNow() {
    const auto wall = static_cast<int64_t>(emscripten_get_now() - started_);
    const int64_t lag = wall - offset_ - app_->scheduler.now();
    if (lag > kMaxLagMs) offset_ += lag - kMaxLagMs;
    return wall - offset_;
}

void WebShell::catchUp() { app_->scheduler.advanceTo(virtualNow()); }

void WebShell::takeInput() {
    const auto forms = app_->forms();
    for (page::Event e = page::poll(); e.kind != page::Event::None; e = page::poll()) {
        // Timers already due run before the input, which then meets the state of its own moment.
        catchUp();
        if (e.form < 0 || static_cast<size_t>(e.form) >= forms.size()) continue;
        Form& form = *forms[static_cast<size_t>(e.form)];
        const auto key = static_cast<uint16_t>(e.a);
        const auto mods = static_cast<uint32_t>(e.b);
        switch (e.kind) {
        case page::Event::KeyDown: form.keyDown(key, mods); break;
        case page::Event::KeyUp: form.keyUp(key, mods); break;
        case page::Event::Close: form.closeBox(); break;
        case page::Event::Point: clickAt(form, e.a, e.b); break;
        case page::Event::Click:
        case page::Event::Text:
        case page::Event::Tab:
        case page::Event::Focus: {
            if (e.a < 0 || static_cast<size_t>(e.a) >= form.controls().size()) break;
            Control* c = form.controls()[static_cast<size_t>(e.a)];
            if (e.kind == page::Event::Click && c->Enabled()) c->click();
            if (e.kind == page::Event::Focus) form.setFocus(c);
            // The event carries only numbers, so the new text is fetched with a call of its own.
            if (auto* edit = dynamic_cast<Edit*>(c); edit && e.kind == page::Event::Text)
                edit->Text = page::editText(e.form, e.a);
            if (auto* pc = dynamic_cast<PageControl*>(c);
                pc && e.kind == page::Event::Tab && e.b >= 0 && static_cast<size_t>(e.b) < pc->Pages.size())
                pc->ActivePage = pc->Pages[static_cast<size_t>(e.b)];
            break;
        }
        case page::Event::Menu: {
            const auto items = app_->Form1->menuItems();
            // A negative place turns into a huge size_t and fails the same comparison.
            if (static_cast<size_t>(e.a) < items.size()) items[static_cast<size_t>(e.a)]->click();
            break;
        }
        case page::Event::None: break;
        }
        // Sent after each input, so its effect is on the page before the next one is taken.
        present();
    }
}

// A mouse click on a drawn window: the topmost visible object under it takes it.
void WebShell::clickAt(Form& form, int32_t x, int32_t y) {
    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (!SideView::visibleNow(*c) || !c->boxOnWindow().contains(x, y)) continue;
        // A disabled control still ends the search, so the click does not fall through to what
        // lies beneath it.
        if (c->Enabled()) c->click();
        return;
    }
}

void WebShell::present() {
    // Repainting comes first, as it may add to the changes collected below.
    app_->repaintAll();
    const auto forms = app_->forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        Surface* s = forms[i]->surface();
        if (!s || s->changes().empty()) continue;
        if (forms[i]->Visible())
            for (const Rect& r : s->changes())
                page::present(static_cast<int32_t>(i), s->data(), s->width(), s->height(), r.left, r.top,
                              r.width(), r.height());
        s->clearChanges();
    }
    for (SideView& side : sides_) side.sync();
    // Two characters per item in sendMenu's order: a checked, enabled item followed by an
    // unchecked, disabled one gives "1100".
    std::string flags;
    for (const MenuItem* item : app_->Form1->menuItems()) {
        flags += item->Checked ? '1' : '0';
        flags += item->Enabled ? '1' : '0';
    }
    if (flags != menuFlags_) page::menuState(menuFlags_ = flags);
    if (app_->Form1->Caption != gameCaption_) page::caption(1, gameCaption_ = app_->Form1->Caption);
}

void WebShell::sendMenu() {
    const auto items = app_->Form1->menuItems();
    std::string lines;
    for (const MenuItem* item : items) {
        // An item whose parent is not in the list stands at the top level and gets -1.
        const auto parent = std::find(items.begin(), items.end(), item->Parent);
        const bool hasChildren = std::any_of(items.begin(), items.end(),
                                             [item](const MenuItem* m) { return m->Parent == item; });
        bool setting = false;  // the settings under "Optionen" show check marks
        // Walks up through all parents, so items in nested submenus count as settings too; an item
        // with children is still sent as a menu.
        for (const MenuItem* p = item->Parent; p; p = p->Parent) setting = setting || p == app_->Form1->Optionen1;
        lines += std::to_string(parent == items.end() ? -1 : parent - items.begin()) + "\t" +
                 (hasChildren ? "menu" : setting ? "setting" : "command") + "\t" + shownCaption(item->Caption) + "\n";
    }
    page::menu(lines);
}

void WebShell::sleepUntilDue() {
    const auto due = app_->scheduler.nextDue();
    // Something due in 120 ms gives 120, something overdue 0, and something 5 seconds away is cut
    // to kIdleMs.
    const int64_t wait = due ? std::clamp<int64_t>(*due - virtualNow(), 0, kIdleMs) : kIdleMs;
    page::wait(static_cast<int32_t>(wait));
}

int32_t WebShell::runBox(const ModalBox& facts) {
    std::string buttons;
    for (const std::string& b : facts.buttons) buttons += (buttons.empty() ? "" : "\n") + shownCaption(b);
    // Brings the page up to date before the box opens, since the main loop stands still until it
    // is answered.
    present();
    page::openBox(kindName(facts.kind), facts.caption, facts.text, iconName(facts.icon), buttons, facts.preset);
    // The page's other input waits in its queue; the timers go on.
    int32_t answer = page::boxAnswer();
    while (answer == -2) {
        sleepUntilDue();
        catchUp();
        present();
        answer = page::boxAnswer();
    }
    return answer;
}

void WebShell::showMessage(std::string_view text) { runBox(messageBox(Wusel::Title, text)); }
void WebShell::showError(std::string_view text) { runBox(errorBox(Wusel::Title, text)); }
// Place 0 is the yes button; any other answer, -1 included, counts as no.
bool WebShell::confirm(std::string_view question) { return runBox(confirmBox(question)) == 0; }

std::optional<std::string> WebShell::inputBox(std::string_view caption, std::string_view prompt,
                                              std::string_view initial) {
    // The namespace is spelled out because the member of the same name hides the function that
    // builds the box. No value means the box was not confirmed, which differs from confirming an
    // empty text.
    if (runBox(wuselix::inputBox(caption, prompt, initial)) != 0) return std::nullopt;
    return page::boxText();
}

void WebShell::playRecording(std::string_view name, uint16_t flags) {
    // An unknown name plays nothing; of the flags only SND_LOOP matters here.
    if (const Recording* r = findRecording(name)) page::play(r->name, flags & SND_LOOP);
}

void WebShell::openUrl(std::string_view url) { page::openUrl(url); }

void WebShell::endProgram(int exitCode) {
    // The page is told first, because nothing after the forced exit runs.
    page::ended(exitCode);
    emscripten_force_exit(exitCode);
    __builtin_unreachable();
}

}  // namespace wuselix
