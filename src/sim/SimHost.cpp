#include "sim/SimHost.h"

#include "support/Recordings.h"
#include "support/Turbo.h"
#include "toolkit/Scheduler.h"
#include "program/Wusel.h"

namespace wuselix::sim {

Reply SimHost::openBox(std::deque<Reply>& queue, ModalBox box) {
    boxes.push_back(box.text);
    lastBox = std::move(box);
    Reply r;  // no queued reply: the box closes at once the default way
    if (!queue.empty()) {
        r = std::move(queue.front());
        queue.pop_front();
    }
    // The box's nested loop: enabled timers go on ticking while it is open.
    if (r.after > 0 && clock) clock->advanceTo(clock->now() + r.after);
    return r;
}

void SimHost::showMessage(std::string_view text) {
    openBox(messageReplies, messageBox(Wusel::Title, text));
}

// An error box is answered like a message: it has OK only.
void SimHost::showError(std::string_view text) {
    openBox(messageReplies, errorBox(Wusel::Title, text));
}

bool SimHost::confirm(std::string_view question) {
    return openBox(confirmReplies, confirmBox(question)).yes;
}

std::optional<std::string> SimHost::inputBox(std::string_view caption, std::string_view prompt,
                                             std::string_view initial) {
    return openBox(inputReplies, wuselix::inputBox(caption, prompt, initial)).text;
}

void SimHost::playRecording(std::string_view name, uint16_t flags) {
    sounds.emplace_back(name);
    lastSoundName = name;
    lastSoundFlags = flags;
    // A name that finds no recording plays nothing and leaves the playing one alone.
    if (findRecording(name)) looping = flags & SND_LOOP;
}

}  // namespace wuselix::sim
