#pragma once
// The commands that act on the program as its user would (keys, clicks, menu items, close
// boxes, focus, help) and the direct handler call: run the same way by the headless runner
// and by a replay in a shell's windows.
#include "script/Script.h"

namespace wuselix {
class Wusel;
}

namespace wuselix::script {

// Runs an action checked beforehand.
void applyAction(Wusel& app, const Command& c);

}  // namespace wuselix::script
