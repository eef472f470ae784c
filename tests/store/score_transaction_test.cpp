// The rules of a highscore transaction, on a store that only records what it was asked to do.
#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/ScoreTransaction.h"

using namespace wuselix;

namespace {

// Runs runTransaction on a medium that keeps its list in memory, then compares three things: the
// calls made, the failure returned and the list left behind. lock, load and save pass through
// step, which logs the call and hands back whatever failure the test has preset; unlock only logs.
// Failures must therefore be set before the transaction starts. The last test needs no medium and
// checks the wording failureReason gives to error codes.
class RecordingMedium : public ScoreMedium {
public:
    std::optional<std::string> lockFails, loadFails, saveFails;
    // One entry to start with, so the size tells afterwards whether a save took place: still 1, or
    // 2 with the added record.
    ScoreValues stored{{"1", "alt}5"}};
    std::vector<std::string> calls;

    std::string where() const override { return "Liste"; }
    std::optional<std::string> lock() override { return step("lock", lockFails); }
    void unlock() override { calls.push_back("unlock"); }
    std::optional<std::string> load(ScoreValues& values) override {
        // The list is handed over even when the load is set to fail, so a transaction that ignored
        // the failure would have something to save, and the call log would show it.
        values = stored;
        return step("load", loadFails);
    }
    std::optional<std::string> save(const ScoreValues& values) override {
        // A failed save leaves the old list in place.
        if (!saveFails) stored = values;
        return step("save", saveFails);
    }

private:
    std::optional<std::string> step(const std::string& name, const std::optional<std::string>& failure) {
        // Logged before the result is known, so a failing call appears too: a refused lock leaves
        // exactly {"lock"}, with no unlock because nothing was acquired.
        calls.push_back(name);
        return failure;
    }
};

using Calls = std::vector<std::string>;

TEST(ScoreTransaction, LocksReadsChangesWritesAndLetsGoInThatOrder) {
    struct Case {
        const char* what;
        std::optional<std::string> lockFails, loadFails, saveFails;
        bool changes;
        Calls calls;
        std::optional<std::string> reason;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a change", {}, {}, {}, true, {"lock", "load", "save", "unlock"}, {}},
        {"no change writes nothing", {}, {}, {}, false, {"lock", "load", "unlock"}, {}},
        {"no lock, no read", "gesperrt", {}, {}, true, {"lock"}, "gesperrt"},
        {"a list that cannot be read is not written over", {}, "unlesbar", {}, true, {"lock", "load", "unlock"},
         "unlesbar"},
        {"a failed write says why", {}, {}, "kein Platz", true, {"lock", "load", "save", "unlock"}, "kein Platz"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMedium medium;
        medium.lockFails = c.lockFails;
        medium.loadFails = c.loadFails;
        medium.saveFails = c.saveFails;
        ScoreValues seen;
        const auto failure = runTransaction(medium, [&](ScoreValues& v) {
            // Copied before the change, so it holds what load delivered. It stays empty if the
            // change is never run.
            seen = v;
            if (c.changes) v["2"] = "neu}1";
        });
        EXPECT_EQ(medium.calls, c.calls);
        EXPECT_EQ(failure, c.reason ? std::optional(StoreFailure{"Liste", *c.reason}) : std::nullopt);
        const bool saved = c.changes && !c.lockFails && !c.loadFails && !c.saveFails;
        EXPECT_EQ(medium.stored.size(), saved ? 2u : 1u);
        // A failed save is included here, because the change has already run by then.
        if (!c.lockFails && !c.loadFails) {
            EXPECT_EQ(seen, (ScoreValues{{"1", "alt}5"}}));
        }
    }
}

// The exception must reach the caller, with the lock released on the way and nothing saved.
TEST(ScoreTransaction, AChangeThatThrowsStillLetsGo) {
    RecordingMedium medium;
    EXPECT_THROW(runTransaction(medium, [](ScoreValues&) { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    EXPECT_EQ(medium.calls, (Calls{"lock", "load", "unlock"}));
}

// Known codes have fixed sentences; others become "Systemfehler", the number and the system's
// message.
TEST(ScoreTransaction, FailedCallsAreToldInGerman) {
    // Anything else in the C library's own words, which differ between systems.
    const std::string tooLong = std::generic_category().message(ENAMETOOLONG);
    std::vector<std::pair<int, std::string>> cases = {
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EACCES, "der Ordner ist schreibgeschützt"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {ENAMETOOLONG, "Systemfehler " + std::to_string(ENAMETOOLONG) + ": " + tooLong},
    };
#ifdef EDQUOT  // no disk quotas on Windows
    cases.emplace_back(EDQUOT, "kein Platz mehr auf dem Datenträger");
#endif
    for (const auto& [code, reason] : cases)
        EXPECT_EQ(failureReason({code, std::generic_category()}), reason) << code;
}

}  // namespace
