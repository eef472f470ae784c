#include "web/DemoStage.h"

#include "web/WebShell.h"

namespace wuselix {

namespace {
constexpr int32_t kEscape = 27;
}

DemoStage::DemoStage(Replay& replay, WebShell& shell) : ReplayStage(replay, shell), shell_(shell) {
    shell.onStep = [this] { step(); };
    // Inside a box's loop too: Esc stops the replay even while a box is open.
    shell.inputFilter = [this](const page::Event& e) {
        return swallows(e.kind == page::Event::Close                           ? Input::close
                            : e.kind == page::Event::KeyDown && e.a == kEscape ? Input::escape
                                                                               : Input::other);
    };
}

void DemoStage::armStep(int64_t inMs) { shell_.armStep(inMs); }

}  // namespace wuselix
