#pragma once
// The highscore list in an INI file, the store of the desktop program and the headless
// runner: the user's Hummelei/Wuselix.ini in the configuration folder ($XDG_CONFIG_HOME,
// else ~/.config), section [1.0], keys High\1 to High\10, the layout Qt's QSettings uses.
// A write goes to a new file beside it that replaces the list only once it is whole on disk.
#include <chrono>
#include <string>

#include "toolkit/Host.h"

namespace wuselix {

class FileScoreStore : public ScoreStore {
public:
    FileScoreStore();                                  // the user's own list
    explicit FileScoreStore(const std::string& file);  // a list in this file

    ScoreValues read() override;
    std::optional<StoreFailure> update(const std::function<void(ScoreValues&)>& change) override;

    // How long a write waits for another copy of the game that is writing the list.
    static constexpr std::chrono::seconds kLockWait{10};

private:
    std::string file_;  // empty when the user has no configuration folder
};

}  // namespace wuselix
