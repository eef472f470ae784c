/*
 * Maps a closed box to its script word: any index but 0 refuses, and an input's text is then
 * dropped.
 */
#include "shell/BoxAnswer.h"

#include "script/Quoting.h"

namespace wuselix {

std::string boxAnswer(BoxKind kind, int chosen, std::string_view text) {
    switch (kind) {
    case BoxKind::Confirm: return chosen == 0 ? "yes" : "no";
    case BoxKind::Input: return chosen == 0 ? script::quoted(text) : "cancel";
    case BoxKind::Message:
    case BoxKind::Error: break;
    }
    return "ok";
}

}  // namespace wuselix
