#include "web/WebScoreStore.h"

#include <string>

#include "store/PlaceMedium.h"
#include "web/Page.h"

namespace wuselix {

namespace {

std::string keyOf(std::string_view name) { return std::string(WebScoreStore::kPrefix) + std::string(name); }

std::optional<std::string> failed(std::string reason) {
    if (reason.empty()) return std::nullopt;
    return reason;
}

// The keys of one transaction: locked through the Web Lock every tab shares, each place a
// key of its own, written behind a journal under one more key.
class StorageMedium : public PlaceMedium {
public:
    explicit StorageMedium(const LockWait& pause) : pause_(pause) {}
    std::string where() const override { return "localStorage " + std::string(WebScoreStore::kPrefix); }
    // The page answers only while the program waits: through the shell's loop, else asleep.
    std::optional<std::string> lock() override {
        request_ = page::lockStart(static_cast<int32_t>(WebScoreStore::kLockWait.count()));
        int32_t state = 0;
        while ((state = page::lockState(request_)) == 0)
            if (pause_)
                pause_(std::chrono::milliseconds(5));
            else
                page::wait(5);
        // Refused without a reason of its own: another tab held the lock too long.
        if (state < 0) {
            const std::string why = page::lockFailure(request_);
            return why.empty() ? std::string(kLockedByAnother) : why;
        }
        return std::nullopt;
    }
    void unlock() override { page::unlock(request_); }
    using PlaceMedium::readThrough;

protected:
    std::optional<std::string> readPlaces(ScoreValues& values) override {
        std::string value;
        for (int place = 1; place <= WebScoreStore::kPlaces; ++place)
            if (page::storageGet(keyOf(std::to_string(place)), value)) values[std::to_string(place)] = value;
        return std::nullopt;
    }
    std::optional<std::string> readJournal(std::optional<std::string>& journal) override {
        std::string value;
        if (page::storageGet(keyOf(kJournal), value)) journal = value;
        return std::nullopt;
    }
    std::optional<std::string> writeJournal(const std::optional<std::string>& journal) override {
        return writePlace(std::string(kJournal), journal);
    }
    std::optional<std::string> writePlace(const std::string& name,
                                          const std::optional<std::string>& value) override {
        return failed(value ? page::storageSet(keyOf(name), *value) : page::storageRemove(keyOf(name)));
    }
    std::optional<std::string> flush() override {
        return std::nullopt;
    }  // the browser keeps what it was given
    std::optional<std::string> refused(const ScoreValues&, const ScoreValues&) override {
        return std::nullopt;
    }

private:
    static constexpr std::string_view kJournal = "Journal";
    const LockWait& pause_;
    int32_t request_ = 0;
};

}  // namespace

ScoreValues WebScoreStore::read() {
    StorageMedium medium(waitWhileLocked);
    ScoreValues values;
    if (auto reason = medium.readThrough(values)) return {{"1", unreadable(*reason)}};
    return values;
}

std::optional<StoreFailure> WebScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    StorageMedium medium(waitWhileLocked);
    return runTransaction(medium, change);
}

}  // namespace wuselix
