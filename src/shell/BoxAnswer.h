#pragma once
// How a modal box was closed, in the words of the script language, the same for every port:
// a recording writes it and a replay checks it.
#include <string>
#include <string_view>

#include "toolkit/ModalBox.h"

namespace wuselix {

// chosen is the index of the button in the box's facts (the first is OK or "Ja"), -1 for the
// close box or Esc where no button is chosen; text is what an input box holds. A message or
// an error closes "ok" however it closes; a question "yes" only by its first button; an
// input box its quoted text only by OK, else "cancel".
std::string boxAnswer(BoxKind kind, int chosen, std::string_view text = {});

}  // namespace wuselix
