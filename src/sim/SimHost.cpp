#include "sim/SimHost.h"

#include "toolkit/Scheduler.h"

namespace wuselix::sim {

Reply SimHost::openBox(std::deque<Reply>& queue, std::string_view text) {
    boxes.emplace_back(text);
    Reply r;  // no queued reply: the box closes at once the default way
    if (!queue.empty()) {
        r = std::move(queue.front());
        queue.pop_front();
    }
    // The box's nested loop: enabled timers go on ticking while it is open.
    if (r.after > 0 && clock) clock->advanceTo(clock->now() + r.after);
    return r;
}

void SimHost::showMessage(std::string_view text) { openBox(messageReplies, text); }

// Logged and answered like any other message box.
void SimHost::showError(std::string_view text) { openBox(messageReplies, text); }

bool SimHost::confirm(std::string_view question) { return openBox(confirmReplies, question).yes; }

std::optional<std::string> SimHost::inputBox(std::string_view, std::string_view prompt,
                                             std::string_view) {
    return openBox(inputReplies, prompt).text;
}

void SimHost::playRecording(std::string_view name, uint16_t) { sounds.emplace_back(name); }

}  // namespace wuselix::sim
