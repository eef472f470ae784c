#include "store/PlaceMedium.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/IniText.h"

namespace wuselix {

namespace {

// One line a place: "N" for a free place, "N=value" with the value as the list file holds it.
constexpr std::string_view kHeader = "Wuselix-Journal 1\n";

}  // namespace

std::string journalText(const ScoreValues& before, const ScoreValues& after) {
    std::string text(kHeader);
    auto differs = [&](const std::string& name) {
        const auto was = before.find(name), now = after.find(name);
        return (was == before.end()) != (now == after.end()) ||
            (was != before.end() && was->second != now->second);
    };
    ScoreValues names = before;
    names.insert(after.begin(), after.end());
    for (const auto& [name, unused] : names) {
        if (!differs(name)) continue;
        const auto was = before.find(name);
        text +=
            ini::escapedKey(name) + (was == before.end() ? "" : "=" + ini::escapedValue(was->second)) + "\n";
    }
    return text;
}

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
    ScoreValues names = now;
    names.insert(to.begin(), to.end());
    for (const auto& [name, unused] : names) {
        const auto was = std::as_const(now).find(name), will = to.find(name);
        const bool had = was != now.end(), has = will != to.end();
        if (had == has && (!has || was->second == will->second)) continue;
        const auto size = [](bool there, const auto& at) {
            return there ? static_cast<long>(at->second.size()) : -1L;
        };
        writes.push_back(
            {name, has ? std::optional(will->second) : std::nullopt, size(has, will) - size(had, was)});
    }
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
