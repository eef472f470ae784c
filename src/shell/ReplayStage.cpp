/*
 * Hands the replay the host's driver, clock and frame count; on Esc swallows never returns, since
 * stopping the replay ends the program.
 */
#include "shell/ReplayStage.h"

#include "shell/PortHost.h"

namespace wuselix {

void ReplayStage::start(Wusel& app, ScoreStore& store) { replay_.start(*this, host_.driver(), app, store); }

bool ReplayStage::swallows(Input input) {
    if (input == Input::escape) replay_.stop();
    return input == Input::other;
}

int64_t ReplayStage::wallNs() { return host_.wallNs(); }

int64_t ReplayStage::frames() const { return host_.framesPresented(); }

}  // namespace wuselix
