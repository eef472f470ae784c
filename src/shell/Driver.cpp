#include "shell/Driver.h"

#include <algorithm>

#include "shell/InputLine.h"
#include "toolkit/Form.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Scheduler.h"

namespace wuselix {

void Driver::input(std::string_view line, const std::function<void()>& fn) {
    catchUp();
    if (demo_ && !demo_->admit(line, depth_ == 0)) return;
    operation([&] { perform(fn); });
}

void Driver::perform(const std::function<void()>& fn) {
    fn();
    present();
    arm();
}

void Driver::operation(const std::function<void()>& fn) {
    ++depth_;
    fn();
    --depth_;
    if (depth_ == 0 && demo_) demo_->settled();
}

void Driver::catchUp() {
    if (!demo_ || !demo_->drivesClock()) clock_->advanceTo(virtualNow());
}

int64_t Driver::virtualNow() {
    const int64_t wall = wallMs();
    const int64_t lag = wall - offset_ - clock_->now();
    if (lag > kMaxLagMs) offset_ += lag - kMaxLagMs;
    return wall - offset_;
}

void Driver::tick() {
    if (onWakeUpLateness)
        if (auto due = clock_->nextDue()) onWakeUpLateness(platform_.wallNs() - (*due + offset_) * 1'000'000);
    operation([this] { clock_->advanceTo(virtualNow()); });
    // What this tick drew may wait for the ticks due before the next display frame, so that
    // they reach the screen together; no tick waits for it.
    const int64_t now = clock_->now();
    if (!presentBy_) presentBy_ = now + frameMs_;
    const auto due = clock_->nextDue();
    if (!due || *due >= *presentBy_) present();
    arm();
}

void Driver::present() {
    presentBy_.reset();
    platform_.present();
}

void Driver::arm() {
    if (demo_ && demo_->drivesClock()) {
        platform_.armWakeUp(std::nullopt);
        return demo_->clockChanged();
    }
    const auto due = clock_->nextDue();
    if (!due) return platform_.armWakeUp(std::nullopt);  // nothing to do costs nothing
    platform_.armWakeUp(std::clamp<int64_t>(*due - virtualNow(), 0, int64_t{1} << 30));
}

void Driver::runBox(ShownBox& box, BoxKind kind, const std::function<void()>& run,
                    const std::function<std::string()>& answer) {
    present();
    const int64_t opened = clock_->now();
    if (demo_) demo_->boxOpened(box, kind);
    arm();  // the timers still enabled go on inside the box's loop
    run();
    catchUp();  // the ticks due until the box closed have run; the handler goes on from there
    if (demo_) demo_->boxClosed(kind, answer(), clock_->now() - opened);
}

void Driver::programEnding(int exitCode) {
    if (demo_) demo_->programEnded(exitCode);
}

void Driver::key(Form& form, bool down, uint16_t key, uint32_t mods) {
    input(keyLine(down, form, key, mods), [&] {
        if (down)
            form.keyDown(key, mods);
        else
            form.keyUp(key, mods);
    });
}

void Driver::click(Control* c) {
    if (c && c->Enabled()) input(componentLine("click", *c), [c] { c->click(); });
}

void Driver::close(Form& form) {
    input(formLine("close", form), [&form] { form.closeBox(); });
}

void Driver::help(Form& form) {
    input(formLine("help", form), [&form] { form.helpRequest(); });
}

void Driver::menu(MenuItem& item) {
    input("menu " + item.Name(), [&item] { item.click(); });
}

}  // namespace wuselix
