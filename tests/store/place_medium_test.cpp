// A store written place by place (the registry, a browser's localStorage) on the one
// transaction: a writer killed after any of its writes, or a store that runs full at any of
// them, leaves the list as it was before the entry or as it is after it, never between.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "store/PlaceMedium.h"

using namespace wuselix;

namespace {

// What a store holds: places and the journal by name, with room for so many characters.
struct Storage {
    std::map<std::string, std::string> keys;
    size_t room = SIZE_MAX;
    size_t used() const {
        size_t n = 0;
        for (const auto& [key, value] : keys) n += key.size() + value.size();
        return n;
    }
};

struct Killed {};

// The medium over a Storage; its writer dies before its write number killAt.
class MemoryMedium : public PlaceMedium {
public:
    explicit MemoryMedium(Storage& s, int killAt = -1) : s_(s), killAt_(killAt) {}
    std::string where() const override { return "Speicher"; }
    std::optional<std::string> lock() override { return std::nullopt; }
    void unlock() override {}
    using PlaceMedium::readThrough;

protected:
    std::optional<std::string> readPlaces(ScoreValues& values) override {
        for (const auto& [key, value] : s_.keys)
            if (key != "Journal" && key != "filler") values[key] = value;
        return std::nullopt;
    }
    std::optional<std::string> readJournal(std::optional<std::string>& journal) override {
        if (s_.keys.contains("Journal")) journal = s_.keys.at("Journal");
        return std::nullopt;
    }
    std::optional<std::string> writeJournal(const std::optional<std::string>& journal) override {
        return writePlace("Journal", journal);
    }
    std::optional<std::string> writePlace(const std::string& name,
                                          const std::optional<std::string>& value) override {
        if (writes_++ == killAt_) throw Killed{};
        Storage next = s_;
        if (value)
            next.keys[name] = *value;
        else
            next.keys.erase(name);
        if (next.used() > s_.room && next.used() > s_.used()) return "der Speicher ist voll";
        s_ = next;
        return std::nullopt;
    }
    std::optional<std::string> flush() override { return std::nullopt; }
    std::optional<std::string> refused(const ScoreValues&, const ScoreValues&) override {
        return std::nullopt;
    }

private:
    Storage& s_;
    int killAt_;
    int writes_ = 0;
};

ScoreValues fullList(const std::string& first) {
    ScoreValues list{{"1", first}};
    for (int place = 2; place <= 10; ++place)
        list[std::to_string(place)] = "n" + std::to_string(place) + "}" + std::to_string(20 - place);
    return list;
}

// The entry that takes first place in a full list: every place moves one down.
void enterFirst(ScoreValues& values) {
    for (int place = 10; place > 1; --place)
        values[std::to_string(place)] = values[std::to_string(place - 1)];
    values["1"] = "Neu}99";
}

ScoreValues seen(Storage& s) {
    ScoreValues values;
    EXPECT_EQ(MemoryMedium(s).readThrough(values), std::nullopt);
    return values;
}

TEST(PlaceMedium, AWriterKilledAfterAnyWriteLeavesTheListWholeForTheNext) {
    const ScoreValues before = fullList("Best}500");
    ScoreValues after = before;
    enterFirst(after);
    for (int killAt = 0;; ++killAt) {
        SCOPED_TRACE(killAt);
        Storage s;
        s.keys.insert(before.begin(), before.end());
        MemoryMedium killed(s, killAt);
        bool died = false;
        try {
            EXPECT_EQ(runTransaction(killed, enterFirst), std::nullopt);
        } catch (const Killed&) {
            died = true;
        }
        // Every reader sees one list or the other; the next writer finishes the undo.
        EXPECT_EQ(seen(s), died ? before : after);
        EXPECT_EQ(runTransaction(*std::make_unique<MemoryMedium>(s), [](ScoreValues& v) { v["11"] = "x}0"; }),
                  std::nullopt);
        ScoreValues expected = died ? before : after;
        expected["11"] = "x}0";
        EXPECT_EQ(s.keys, (std::map<std::string, std::string>(expected.begin(), expected.end())));
        if (!died) break;
    }
}

// A long record, a store filled to within a few characters of its room: the entry is in
// whole or told, and then the store holds what it held, byte for byte.
TEST(PlaceMedium, AFullStoreKeepsTheListAsItWas) {
    const ScoreValues before = fullList("Lang" + std::string(200'000, 'x') + "}500");
    ScoreValues after = before;
    enterFirst(after);
    Storage start;
    start.keys.insert(before.begin(), before.end());
    start.keys["filler"] = std::string(1000, 'f');
    bool told = false, written = false;
    for (size_t spare = 0; spare <= 420'000; spare += spare < 40 ? 1 : 20'011) {
        SCOPED_TRACE(spare);
        Storage s = start;
        s.room = s.used() + spare;
        MemoryMedium medium(s);
        const auto failure = runTransaction(medium, enterFirst);
        if (failure) {
            told = true;
            EXPECT_EQ(failure->reason, "der Speicher ist voll");
            EXPECT_TRUE(s.keys == start.keys);  // byte for byte
        } else {
            written = true;
            EXPECT_TRUE(seen(s) == after);
            EXPECT_FALSE(s.keys.contains("Journal"));
        }
    }
    EXPECT_TRUE(told);
    EXPECT_TRUE(written);
}

TEST(PlaceMedium, AJournalTheGameDidNotWriteIsNeverWrittenOver) {
    Storage s;
    s.keys = {{"1", "a}1"}, {"Journal", "what is this"}};
    MemoryMedium medium(s);
    const auto failure = runTransaction(medium, [](ScoreValues& v) { v["2"] = "b}0"; });
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->reason, "ein abgebrochener Eintrag lässt sich nicht lesen");
    EXPECT_EQ(s.keys.size(), 2u);
}

}  // namespace
