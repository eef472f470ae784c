#pragma once
// The answers a script has queued for the boxes to come: one queue a kind, taken in order,
// the same for the headless runner and for a replay in a shell's windows.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "toolkit/ModalBox.h"

namespace wuselix::script {

struct Reply {
    bool yes = false;                 // confirm
    std::optional<std::string> text;  // input: nullopt for cancel
    int64_t after = 0;                // ms the box stays open
};

class Replies {
public:
    std::deque<Reply> messageReplies, confirmReplies, inputReplies;

    // The answer for a box of kind opening now; with none queued it closes at once the
    // default way. An error box is answered like a message: it has OK only.
    Reply take(BoxKind kind);
};

}  // namespace wuselix::script
