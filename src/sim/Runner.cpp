#include "sim/Runner.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "toolkit/Form.h"
#include "toolkit/SideScene.h"
#include "program/Wusel.h"

namespace wuselix::sim {

namespace {
// Writes s as a binary PPM picture; false when the file cannot be written whole.
bool writePpm(const std::string& path, const Surface& s) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) return false;
    std::fprintf(f.get(), "P6\n%d %d\n255\n", static_cast<int>(s.width()), static_cast<int>(s.height()));
    std::vector<char> rgb;
    rgb.reserve(static_cast<size_t>(s.width()) * 3);
    for (int32_t y = 0; y < s.height(); ++y) {
        rgb.clear();
        for (int32_t x = 0; x < s.width(); ++x) {
            const Pixel p = s.pixel(x, y);
            rgb.insert(rgb.end(),
                       {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)});
        }
        std::fwrite(rgb.data(), 1, rgb.size(), f.get());
    }
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}
}  // namespace

Runner::Runner(ScoreStore& store, TextRenderer& text, Print out)
    : out_(out),
      app_(std::make_unique<Wusel>(host_, store, text)),
      interpreter_(*app_, store, host_, &host_, *this, std::move(out)) {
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
    const int before = interpreter_.judge().failures();
    for (const Command& c : script) {
        if (trace) out_("[" + std::to_string(app_->scheduler.now()) + "] " + c.verb + "\n");
        try {
            interpreter_.run(c);
            if (interpreter_.state().running) app_->repaintAll();
        } catch (const script::ProgramEnded& e) {
            interpreter_.ended(e.exitCode);
        }
    }
    return interpreter_.judge().failures() - before;
}

}  // namespace wuselix::sim
