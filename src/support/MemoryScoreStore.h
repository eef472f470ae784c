#pragma once
// A highscore store that lives only as long as the program run.
#include "toolkit/Host.h"

namespace wuselix {

class MemoryScoreStore : public ScoreStore {
public:
    ScoreValues read() override { return values_; }
    std::optional<StoreFailure> update(const std::function<void(ScoreValues&)>& change) override {
        ScoreValues changed = values_;
        change(changed);
        values_ = std::move(changed);
        return std::nullopt;
    }

private:
    ScoreValues values_;
};

}  // namespace wuselix
