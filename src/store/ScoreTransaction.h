#pragma once
// The rules every highscore store keeps, whatever holds the list (a file, the registry, a
// browser's local storage): lock, read the list as it is now, change it, write it whole or
// not at all, and say why when it fails. A store supplies only the primitives below.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/Host.h"

namespace wuselix {

// What a store does for one transaction. A reason is a short German text for the error box.
class ScoreMedium {
public:
    virtual ~ScoreMedium() = default;
    // Where the list lives, as the error box names it.
    virtual std::string where() const = 0;
    // Takes the store's lock, waiting a bounded time for another writer; held until unlock.
    virtual std::optional<std::string> lock() = 0;
    virtual void unlock() = 0;
    // The list as stored now, never a copy kept from before the lock.
    virtual std::optional<std::string> load(ScoreValues& values) = 0;
    // Replaces the stored list by values: afterwards the store holds all of them or, on
    // failure, exactly what it held before.
    virtual std::optional<std::string> save(const ScoreValues& values) = 0;
    // After a save: what the store held and could not read, kept beside the new list, as
    // the player is told it (StoreFailure::kept); nothing when everything was read.
    virtual std::optional<StoreFailure> unreadKept() const { return std::nullopt; }
};

// One transaction on the medium. A change that changes nothing writes nothing; a list that
// cannot be read is never written over; a list read in part is kept beside the new one.
std::optional<StoreFailure> runTransaction(ScoreMedium& medium,
                                           const std::function<void(ScoreValues&)>& change);

// The reason for a failed system call, in the box's words.
std::string failureReason(std::error_code error);
// The reason when another copy holds the list longer than a lock waits.
inline constexpr std::string_view kLockedByAnother = "sie ist von einem anderen Programm gesperrt";
// What a record the game cannot read stands as in the list: its score is the reason, which
// the highscore window shows in its place; a list unreadable as a whole is one such record.
inline std::string unreadable(std::string_view reason) { return "}" + std::string(reason); }

}  // namespace wuselix
