/*
 * Carries one change to a score list through a medium's lock, load and save, and turns system
 * error codes into German reasons. The first step that gives a reason ends the transaction, with
 * the place from where() attached.
 */
#include "store/ScoreTransaction.h"

#include <cerrno>

namespace wuselix {

namespace {

// Releases the lock however the transaction ends, a throwing change included.
class Held {
public:
    explicit Held(ScoreMedium& medium) : medium_(medium) {}
    ~Held() { medium_.unlock(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    ScoreMedium& medium_;
};

}  // namespace

std::optional<StoreFailure> runTransaction(ScoreMedium& medium,
                                           const std::function<void(ScoreValues&)>& change) {
    auto failed = [&](std::string reason) { return StoreFailure{medium.where(), std::move(reason)}; };
    if (auto reason = medium.lock()) return failed(*reason);
    // Made only once the lock is taken, so a failed lock is not followed by unlock.
    const Held held(medium);
    ScoreValues before;
    if (auto reason = medium.load(before)) return failed(*reason);
    // The change works on a copy, so one that throws leaves the stored list alone.
    ScoreValues after = before;
    change(after);
    if (after == before) return std::nullopt;
    if (auto reason = medium.save(after)) return failed(*reason);
    // The save has succeeded here; this is asked while the lock is still held.
    return medium.unreadKept();
}

std::string failureReason(std::error_code error) {
    bool full = error == std::errc::no_space_on_device;
#ifdef EDQUOT
    // std::errc has no name for EDQUOT, hence the condition built by hand.
    full = full || error == std::error_condition(EDQUOT, std::generic_category());  // over the user's quota
#endif
    if (full) return "kein Platz mehr auf dem Datenträger";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "der Ordner ist schreibgeschützt";
    if (error == std::errc::read_only_file_system) return "der Datenträger ist schreibgeschützt";
    if (error == std::errc::io_error) return "Ein-/Ausgabefehler des Datenträgers";
    return "Systemfehler " + std::to_string(error.value()) + ": " + error.message();
}

}  // namespace wuselix
