#pragma once
// The highscore list in the browser's localStorage: the values "1" … "10" under one key
// prefix, changed as one transaction under a Web Lock that every tab of the game shares.
#include <chrono>

#include "toolkit/Host.h"

namespace wuselix {

class WebScoreStore : public ScoreStore {
public:
    static constexpr std::string_view kPrefix = "Wuselix/1.0/High/";
    static constexpr int kPlaces = 10;
    // How long an entry waits for another tab's, as long as the desktop waits.
    static constexpr std::chrono::milliseconds kLockWait{10000};

    ScoreValues read() override;
    std::optional<StoreFailure> update(const std::function<void(ScoreValues&)>& change) override;
};

}  // namespace wuselix
