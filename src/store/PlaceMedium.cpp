#include "store/PlaceMedium.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/IniText.h"

namespace wuselix {

namespace {

// One line a place: "N" for a free place, "N=value" with the value as the list file holds it.
constexpr std::string_view kHeader = "Wuselix-Journal 1\n";

// A place an entry changes: what it held before and holds after (nothing for a free place).
struct PlaceChange {
    std::string name;
    std::optional<std::string> was, will;
};

// The places that differ between before and after, by name: what the journal keeps and what
// an entry writes are always the same places.
std::vector<PlaceChange> changedPlaces(const ScoreValues& before, const ScoreValues& after) {
    const auto at = [](const ScoreValues& values, const std::string& name) {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    };
    ScoreValues names = before;
    names.insert(after.begin(), after.end());
    std::vector<PlaceChange> changes;
    for (const auto& [name, unused] : names)
        if (auto was = at(before, name), will = at(after, name); was != will)
            changes.push_back({name, std::move(was), std::move(will)});
    return changes;
}

// The journal's text for an entry from before to after.
std::string journalText(const ScoreValues& before, const ScoreValues& after) {
    std::string text(kHeader);
    for (const PlaceChange& c : changedPlaces(before, after))
        text += ini::escapedKey(c.name) + (c.was ? "=" + ini::escapedValue(*c.was) : "") + "\n";
    return text;
}

// The list the journal stands for: now with the places it names put back; nullopt for text
// the game did not write.
std::optional<ScoreValues> journalUndone(ScoreValues now, std::string_view journal) {
    if (!journal.starts_with(kHeader) || !journal.ends_with('\n')) return std::nullopt;
    journal.remove_prefix(kHeader.size());
    while (!journal.empty()) {
        const std::string_view line = journal.substr(0, journal.find('\n'));
        journal.remove_prefix(line.size() + 1);
        const size_t eq = line.find('=');
        const std::string name = ini::unescapedKey(line.substr(0, eq));
        if (name.empty()) return std::nullopt;
        if (eq == std::string_view::npos)
            now.erase(name);
        else
            now[name] = ini::unescapedValue(line.substr(eq + 1));
    }
    return now;
}

}  // namespace

std::optional<std::string> PlaceMedium::read(ScoreValues& places, ScoreValues& values) {
    std::optional<std::string> journal;
    if (auto reason = readPlaces(places)) return reason;
    if (auto reason = readJournal(journal)) return reason;
    values = places;
    if (!journal) return std::nullopt;
    auto undone = journalUndone(places, *journal);
    if (!undone) return "ein abgebrochener Eintrag lässt sich nicht lesen";
    values = std::move(*undone);
    hadJournal_ = true;
    return std::nullopt;
}

std::optional<std::string> PlaceMedium::readThrough(ScoreValues& values) {
    ScoreValues places;
    return read(places, values);
}

std::optional<std::string> PlaceMedium::load(ScoreValues& values) {
    ScoreValues places;
    if (auto reason = read(places, values)) return reason;
    // An entry a writer left half done is undone first, under the lock this writer holds.
    if (hadJournal_) {
        if (auto reason = move(places, values)) return reason;
        if (auto reason = flush()) return reason;
        if (auto reason = writeJournal(std::nullopt)) return reason;
    }
    before_ = values;
    return std::nullopt;
}

std::optional<std::string> PlaceMedium::save(const ScoreValues& values) {
    if (auto reason = refused(before_, values)) return reason;
    if (auto reason = writeJournal(journalText(before_, values))) return reason;
    ScoreValues now = before_;
    auto reason = move(now, values);
    if (!reason) reason = flush();
    if (reason) {
        // Back to the list as it was; what cannot be put back the journal puts back later.
        if (!move(now, before_) && !flush()) writeJournal(std::nullopt);
        return reason;
    }
    // Until the journal is gone, the next reader would undo the entry.
    return writeJournal(std::nullopt);
}

std::optional<std::string> PlaceMedium::move(ScoreValues& now, const ScoreValues& to) {
    struct Write {
        std::string name;
        std::optional<std::string> value;
        long growth;
    };
    std::vector<Write> writes;
    const auto size = [](const std::optional<std::string>& v) {
        return v ? static_cast<long>(v->size()) : -1L;
    };
    for (PlaceChange& c : changedPlaces(now, to))
        writes.push_back({c.name, c.will, size(c.will) - size(c.was)});
    // In a store that is nearly full, what frees room goes first.
    std::stable_sort(writes.begin(), writes.end(),
                     [](const Write& a, const Write& b) { return a.growth < b.growth; });
    for (const Write& w : writes) {
        if (auto reason = writePlace(w.name, w.value)) return reason;
        if (w.value)
            now[w.name] = *w.value;
        else
            now.erase(w.name);
    }
    return std::nullopt;
}

}  // namespace wuselix
