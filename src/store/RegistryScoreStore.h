#pragma once
// The highscore list in the current user's registry: the key
// HKEY_CURRENT_USER\Software\Hummelei\Wuselix\1.0\High, string values "1" to "10".
// Every read and every update holds a named mutex, so that two copies of the game never
// see or write half of each other's entry; an update keeps the rules every store keeps
// (store/ScoreTransaction.h).
#include <chrono>
#include <string>

#include "toolkit/Host.h"

namespace wuselix {

class RegistryScoreStore : public ScoreStore {
public:
    static constexpr std::wstring_view kUserKey = L"Software\\Hummelei\\Wuselix\\1.0\\High";
    // The longest value read as a record, in UTF-16 units: far above the longest the game
    // writes (a 255-character name, "}", a score).
    static constexpr unsigned long kMaxRecordUnits = 1024;
    // How long an update waits for another copy of the game to finish its entry.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    // The list under this key of HKEY_CURRENT_USER.
    explicit RegistryScoreStore(std::wstring subkey = std::wstring(kUserKey));

    // A value the game cannot have written (another type, over-long) reads as a record
    // whose score is the reason in words, so the game tells it like any damaged record.
    ScoreValues read() override;
    // A foreign value is never overwritten: an update that would move one fails.
    std::optional<StoreFailure> update(const std::function<void(ScoreValues&)>& change) override;

    // The place shown in the error box.
    std::string where() const;

private:
    std::wstring subkey_;
    std::wstring mutexName_;
};

}  // namespace wuselix
