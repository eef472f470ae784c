#pragma once
// The outside world of a scripted run: modal boxes answered from queued replies, while the
// clock goes on for the time a reply keeps its box open; logs of boxes and recordings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/Replies.h"
#include "toolkit/Host.h"
#include "toolkit/ModalBox.h"

namespace wuselix {
class Scheduler;
}

namespace wuselix::script {

// Thrown when the program ends; unwinds to the runner.
struct ProgramEnded {
    int exitCode;
};

class SimHost : public Host, public Replies {
public:
    Scheduler* clock = nullptr;
    std::vector<std::string> boxes, sounds;  // what was shown and asked for, in order
    size_t boxesChecked = 0, soundsChecked = 0;
    std::vector<std::string> urls;
    std::optional<ModalBox> lastBox;  // the most recent box as it was shown
    // The most recent recording request as handed to the platform's sound call.
    std::string lastSoundName;
    uint16_t lastSoundFlags = 0;
    // A looped recording sounds until a recording that exists is started.
    bool looping = false;

    void showMessage(std::string_view text) override;
    void showError(std::string_view text) override;
    bool confirm(std::string_view question) override;
    std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) override;
    void playRecording(std::string_view name, uint16_t flags) override;
    void openUrl(std::string_view url) override { urls.emplace_back(url); }
    [[noreturn]] void endProgram(int exitCode) override { throw ProgramEnded{exitCode}; }

private:
    // Records the box, takes its reply (or the default) and keeps it open for reply.after.
    Reply openBox(ModalBox box);
};

}  // namespace wuselix::script
