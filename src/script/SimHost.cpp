#include "script/SimHost.h"

#include "support/Recordings.h"
#include "support/Turbo.h"
#include "toolkit/Scheduler.h"
#include "program/Wusel.h"

namespace wuselix::script {

Reply SimHost::openBox(ModalBox box) {
    boxes.push_back(box.text);
    const Reply r = take(box.kind);
    lastBox = std::move(box);
    // The box's nested loop: enabled timers go on ticking while it is open.
    if (r.after > 0 && clock) clock->advanceTo(clock->now() + r.after);
    return r;
}

void SimHost::showMessage(std::string_view text) { openBox(messageBox(Wusel::Title, text)); }

void SimHost::showError(std::string_view text) { openBox(errorBox(Wusel::Title, text)); }

bool SimHost::confirm(std::string_view question) { return openBox(confirmBox(question)).yes; }

std::optional<std::string> SimHost::inputBox(std::string_view caption, std::string_view prompt,
                                             std::string_view initial) {
    return openBox(wuselix::inputBox(caption, prompt, initial)).text;
}

void SimHost::playRecording(std::string_view name, uint16_t flags) {
    sounds.emplace_back(name);
    lastSoundName = name;
    lastSoundFlags = flags;
    // A name that finds no recording plays nothing and leaves the playing one alone.
    if (findRecording(name)) looping = flags & SND_LOOP;
}

}  // namespace wuselix::script
