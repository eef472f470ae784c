#include "web/WebShell.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "game/TForm1.h"
#include "shell/InputLine.h"
#include "shell/Replay.h"
#include "sim/Tokens.h"
#include "support/Recordings.h"
#include "support/Turbo.h"
#include "toolkit/MenuItem.h"
#include "toolkit/SideScene.h"
#include "toolkit/Widgets.h"
#include "web/DemoStage.h"
#include "windows/Wusel.h"

namespace wuselix {

namespace {
// The page's box as a replay closes it: by the place of its button, an input box with its text.
class PageBox : public ShownBox {
public:
    void closeOk() override { page::closeBox(0, ""); }
    void closeYesNo(bool yes) override { page::closeBox(yes ? 0 : 1, ""); }
    void closeInput(const std::optional<std::string>& text) override {
        page::closeBox(text ? 0 : 1, text.value_or(""));
    }
};

// A recording of the page's, read and checked; why it cannot be replayed in error.
const std::string kUnplayable = "Diese Aufnahme lässt sich nicht abspielen:\n";

std::unique_ptr<Replay> replayOf(const page::File& file, std::string& error) {
    sim::TextSource in(file.text);
    auto replay = Replay::read(in, file.name, Replay::Pace::real, error);
    if (!replay) error = kUnplayable + error;
    return replay;
}
}  // namespace

WebShell::WebShell() = default;
WebShell::~WebShell() = default;

void WebShell::run() {
    std::string replayError;
    if (const page::File kept = page::kept(); !kept.name.empty())
        if (auto replay = replayOf(kept, replayError)) {
            stage_ = std::make_unique<DemoStage>(std::move(replay), *this);
            driver_.setDemo(stage_->demo());
        }
    for (const Recording& r : allRecordings()) page::recording(r.name, r.bytes.data(), r.bytes.size());
    app_ = std::make_unique<Wusel>(*this, stage_ ? static_cast<ScoreStore&>(replayStore_) : userStore_, text_);
    driver_.attach(app_->scheduler);
    // Waiting for another tab's lock the game goes on, the player's input held back.
    userStore_.waitWhileLocked = [this](std::chrono::milliseconds ms) { serve(false, ms.count()); };
    app_->Desktop = Rect::ofSize(0, 0, page::pageWidth(), page::pageHeight());
    const auto forms = app_->forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        forms[i]->onVisibilityChanged = [i](Form& f) {
            page::showForm(static_cast<int32_t>(i), f.Visible(), f.Caption, f.Left, f.Top);
        };
        if (!forms[i]->surface()) sides_.emplace_back(*forms[i], static_cast<int32_t>(i));
    }
    sendMenu();
    driver_.perform([this] { app_->run(); });
    if (stage_) stage_->start(replayStore_);
    if (!replayError.empty()) driver_.perform([&] { showError(replayError); });
    for (;;) serve(true);
}

int64_t WebShell::wallNs() { return static_cast<int64_t>(emscripten_get_now() * 1e6); }

void WebShell::armWakeUp(std::optional<int64_t> inMs) {
    if (inMs) wakeAt_ = emscripten_get_now() + static_cast<double>(*inMs);
    else wakeAt_.reset();
}

void WebShell::armStep(int64_t inMs) { stepAt_ = emscripten_get_now() + static_cast<double>(inMs); }

void WebShell::serve(bool outermost, std::optional<int64_t> napMs) {
    // Inside a box's loop the page's input waits in its queue; a replay looks at it there
    // too, for Esc stops it even while a box is open.
    if (outermost || inputFilter) takeInput();
    const double now = emscripten_get_now();
    if (stepAt_ && *stepAt_ <= now) {
        stepAt_.reset();
        return onStep();
    }
    if (wakeAt_ && *wakeAt_ <= now) {
        wakeAt_.reset();
        return driver_.tick();
    }
    std::optional<double> next = !stepAt_ ? wakeAt_ : !wakeAt_ ? stepAt_ : std::min(*stepAt_, *wakeAt_);
    if (napMs) next = std::min(next.value_or(now + static_cast<double>(*napMs)), now + static_cast<double>(*napMs));
    // With nothing armed the page sleeps until it has something for the program.
    page::wait(next ? static_cast<int32_t>(std::ceil(*next - now)) : -1);
}

void WebShell::takeInput() {
    for (page::Event e = page::poll(); e.kind != page::Event::None; e = page::poll())
        if (!inputFilter || !inputFilter(e)) take(e);
}

void WebShell::take(const page::Event& e) {
    if (e.kind == page::Event::Demo) return offerReplay();
    const auto forms = app_->forms();
    if (e.form < 0 || static_cast<size_t>(e.form) >= forms.size()) return;
    Form& form = *forms[static_cast<size_t>(e.form)];
    switch (e.kind) {
    case page::Event::KeyDown:
    case page::Event::KeyUp: {
        const bool down = e.kind == page::Event::KeyDown;
        const auto key = static_cast<uint16_t>(e.a);
        const auto mods = static_cast<uint32_t>(e.b);
        return driver_.input(keyLine(down, form, key, mods), [&] {
            if (down) form.keyDown(key, mods);
            else form.keyUp(key, mods);
        });
    }
    case page::Event::Close: return driver_.input(formLine("close", form), [&] { form.closeBox(); });
    case page::Event::Point: return clickAt(form, e.a, e.b);
    case page::Event::Menu: {
        const auto items = app_->Form1->menuItems();
        if (e.a < 0 || static_cast<size_t>(e.a) >= items.size()) return;
        MenuItem* item = items[static_cast<size_t>(e.a)];
        return driver_.input("menu " + item->Name(), [item] { item->click(); });
    }
    case page::Event::Click:
    case page::Event::Text:
    case page::Event::Tab:
    case page::Event::Focus: break;
    case page::Event::None:
    case page::Event::Demo: return;
    }
    if (e.a < 0 || static_cast<size_t>(e.a) >= form.controls().size()) return;
    Control* c = form.controls()[static_cast<size_t>(e.a)];
    if (e.kind == page::Event::Click && c->Enabled())
        driver_.input(componentLine("click", *c), [c] { c->click(); });
    if (e.kind == page::Event::Focus) driver_.input(componentLine("focus", *c), [&] { form.setFocus(c); });
    if (auto* edit = dynamic_cast<Edit*>(c); edit && e.kind == page::Event::Text)
        if (const std::string text = page::editText(e.form, e.a); text != edit->Text)
            driver_.input(setLine(*edit, "Text", text), [&] { edit->Text = text; });
    if (auto* pc = dynamic_cast<PageControl*>(c);
        pc && e.kind == page::Event::Tab && e.b >= 0 && static_cast<size_t>(e.b) < pc->Pages.size()) {
        TabSheet* tab = pc->Pages[static_cast<size_t>(e.b)];
        driver_.input(setLine(*pc, "ActivePage", tab->Name()), [&] { pc->ActivePage = tab; });
    }
}

// A mouse click on a drawn window: the topmost visible object under it takes it.
void WebShell::clickAt(Form& form, int32_t x, int32_t y) {
    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (!shownOnSideWindow(*c) || !c->boxOnWindow().contains(x, y)) continue;
        if (c->Enabled()) driver_.input(componentLine("click", *c), [c] { c->click(); });
        return;
    }
}

void WebShell::offerReplay() {
    std::string error;
    const page::File file = page::dropped();
    if (replayOf(file, error)) {
        if (page::replay()) return;
        error = kUnplayable + file.name +
                ": der Browser kann sie nicht für das Neuladen aufbewahren (sein Speicher ist voll oder gesperrt)";
    }
    driver_.catchUp();
    driver_.perform([&] { showError(error); });
}

void WebShell::present() {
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
    if (drawn) ++frames_;
    for (SideView& side : sides_) side.sync();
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
        const auto parent = std::find(items.begin(), items.end(), item->Parent);
        const bool hasChildren = std::any_of(items.begin(), items.end(),
                                             [item](const MenuItem* m) { return m->Parent == item; });
        bool setting = false;  // the settings under "Optionen" show check marks
        for (const MenuItem* p = item->Parent; p; p = p->Parent) setting = setting || p == app_->Form1->Optionen1;
        lines += std::to_string(parent == items.end() ? -1 : parent - items.begin()) + "\t" +
                 (hasChildren ? "menu" : setting ? "setting" : "command") + "\t" + shownCaption(item->Caption) + "\n";
    }
    page::menu(lines);
}

int32_t WebShell::runBox(const ModalBox& facts) {
    std::string buttons;
    for (const std::string& b : facts.buttons) buttons += (buttons.empty() ? "" : "\n") + shownCaption(b);
    PageBox shown;
    int32_t answer = -1;
    driver_.runBox(
        shown, facts.kind,
        [&] {
            page::openBox(kindName(facts.kind), facts.caption, facts.text, iconName(facts.icon), buttons,
                          facts.preset);
            while ((answer = page::boxAnswer()) == -2) serve(false);
        },
        [&] {
            if (facts.kind == BoxKind::Input) return answer == 0 ? sim::quoted(page::boxText()) : "cancel";
            return std::string(facts.kind != BoxKind::Confirm ? "ok" : answer == 0 ? "yes" : "no");
        });
    return answer;
}

void WebShell::showMessage(std::string_view text) { runBox(messageBox(Wusel::Title, text)); }
void WebShell::showError(std::string_view text) { runBox(errorBox(Wusel::Title, text)); }
bool WebShell::confirm(std::string_view question) { return runBox(confirmBox(question)) == 0; }

std::optional<std::string> WebShell::inputBox(std::string_view caption, std::string_view prompt,
                                              std::string_view initial) {
    if (runBox(wuselix::inputBox(caption, prompt, initial)) != 0) return std::nullopt;
    return page::boxText();
}

void WebShell::playRecording(std::string_view name, uint16_t flags) {
    if (!driver_.soundOn()) return;
    if (const Recording* r = findRecording(name)) page::play(r->name, flags & SND_LOOP);
}

void WebShell::openUrl(std::string_view url) { page::openUrl(url); }

void WebShell::endProgram(int exitCode) {
    driver_.programEnding(exitCode);  // a replay runs its last checks and ends the program itself
    page::ended(exitCode);
    emscripten_force_exit(exitCode);
    __builtin_unreachable();
}

}  // namespace wuselix
