/*
 * Stores the highscore values under one localStorage key per place. update reads the list, lets
 * the caller change a copy and writes only the differences, all between lock and unlock.
 */
#include "web/WebScoreStore.h"

#include <string>
#include <vector>

#include "web/Page.h"

namespace wuselix {

namespace {

std::string keyOf(int place) { return std::string(WebScoreStore::kPrefix) + std::to_string(place); }

// Writes the values that differ from before; on a failure the ones already written go
// back to what they were, so a half-written list is never left behind.
std::optional<StoreFailure> write(const ScoreValues& before, const ScoreValues& after) {
    std::vector<int> written;
    for (int place = 1; place <= WebScoreStore::kPlaces; ++place) {
        const std::string name = std::to_string(place);
        const auto was = before.find(name), now = after.find(name);
        const bool had = was != before.end(), has = now != after.end();
        // Unchanged when absent from both lists or equal in both; the iterators are dereferenced
        // only once both are known to be valid.
        if (had == has && (!has || was->second == now->second)) continue;
        if (!has) {
            page::storageRemove(keyOf(place));
            written.push_back(place);
            continue;
        }
        const std::string reason = page::storageSet(keyOf(place), now->second);
        if (reason.empty()) {
            written.push_back(place);
            continue;
        }
        // If places 1 and 2 are written and 3 is refused, 1 and 2 get their old values back, or
        // are removed if they had none, and 4 to 10 are not touched.
        for (int back : written) {
            const auto old = before.find(std::to_string(back));
            if (old == before.end()) page::storageRemove(keyOf(back));
            else page::storageSet(keyOf(back), old->second);
        }
        return StoreFailure{"localStorage " + std::string(WebScoreStore::kPrefix), reason};
    }
    return std::nullopt;
}

}  // namespace

ScoreValues WebScoreStore::read() {
    ScoreValues values;
    std::string value;
    for (int place = 1; place <= kPlaces; ++place)
        if (page::storageGet(keyOf(place), value)) values[std::to_string(place)] = value;
    return values;
}

std::optional<StoreFailure> WebScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    page::lock();
    // Read only once the lock is held, so the change builds on the list as other tabs left it.
    // before stays unchanged, as write needs it for comparing and for going back.
    const ScoreValues before = read();
    ScoreValues after = before;
    change(after);
    auto failure = write(before, after);
    page::unlock();
    return failure;
}

}  // namespace wuselix
