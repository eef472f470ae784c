/*
 * Drives the whole program from a script on virtual time: each command goes through the
 * interpreter, and time moves only when the scheduler is advanced. The host, the program and the
 * interpreter are built in that order, since each is handed the ones before it.
 */
#include "sim/Runner.h"

#include <cstdint>
#include <memory>

#include "toolkit/Form.h"
#include "toolkit/PictureFile.h"
#include "toolkit/SideScene.h"
#include "program/Wusel.h"

namespace wuselix::sim {

Runner::Runner(ScoreStore& store, TextRenderer& text, Print out)
    : app_(std::make_unique<Wusel>(host_, store, text)),
      interpreter_(*app_, store, host_, &host_, *this, std::move(out)) {
    // The clock belongs to the program, so it can be linked only once that exists.
    host_.clock = &app_->scheduler;
    app_->run();
    app_->repaintAll();
}

Runner::~Runner() = default;

void Runner::advance(int64_t ms) { app_->scheduler.advanceTo(app_->scheduler.now() + ms); }

// A side window has no surface: its snapshot is what the core draws of it.
bool Runner::snapshot(Form& form, const std::string& path) {
    return writePpm(path, form.surface() ? *form.surface() : sideScene(form));
}

int Runner::run(const std::vector<Command>& script) {
    // The judge's count runs on across scripts; the difference is this script's share.
    const int before = interpreter_.judge().failures();
    for (const Command& c : script) {
        if (trace)
            interpreter_.judge().out()("[" + std::to_string(app_->scheduler.now()) + "] " + c.verb + "\n");
        try {
            interpreter_.run(c);
            if (interpreter_.state().running) app_->repaintAll();
        } catch (const script::ProgramEnded& e) {
            // Caught per command, so the commands after the program's end still reach the
            // interpreter.
            interpreter_.ended(e.exitCode);
        }
    }
    return interpreter_.judge().failures() - before;
}

}  // namespace wuselix::sim
