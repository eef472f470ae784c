#include "web/DemoStage.h"

#include <emscripten.h>

#include "web/WebShell.h"

namespace wuselix {

namespace {
constexpr int32_t kEscape = 27;
}

void DemoStage::start(ScoreStore& store) {
    shell_.onStep = [this] { replay_->step(); };
    shell_.inputFilter = [this](const page::Event& e) { return filter(e); };
    replay_->start(*this, shell_.driver(), shell_.app(), store);
}

bool DemoStage::filter(const page::Event& e) {
    if (e.kind == page::Event::KeyDown && e.a == kEscape) replay_->stop();
    // A close box reaches the replay as the player's input, and the replay stops on it.
    return e.kind != page::Event::Close;
}

int64_t DemoStage::wallNs() { return static_cast<int64_t>(emscripten_get_now() * 1e6); }

void DemoStage::armStep(int64_t inMs) { shell_.armStep(inMs); }

int64_t DemoStage::frames() const { return shell_.framesPresented(); }

}  // namespace wuselix
