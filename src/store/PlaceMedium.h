#pragma once
// A store that holds each place of the list on its own (the registry's values, a browser's
// localStorage keys) and writes them one by one. An entry is all the same all or nothing: the
// places it changes are written, as they were before, into one journal that is on the disk
// before the first place is touched and removed after the last. A journal left behind by a
// writer that died (killed, a power cut) is undone by the next one, and every reader sees the
// list as it was before it.
#include <optional>
#include <string>
#include <string_view>

#include "store/ScoreTransaction.h"

namespace wuselix {

class PlaceMedium : public ScoreMedium {
public:
    std::optional<std::string> load(ScoreValues& values) final;
    std::optional<std::string> save(const ScoreValues& values) final;

protected:
    // The list as it stands now, as read() shows it: a journal's places put back.
    std::optional<std::string> readThrough(ScoreValues& values);

    // The places as they stand, place by place; the journal, nullopt for none.
    virtual std::optional<std::string> readPlaces(ScoreValues& values) = 0;
    virtual std::optional<std::string> readJournal(std::optional<std::string>& journal) = 0;
    // Writes the journal, or removes it for nullopt, and flushes it to the disk.
    virtual std::optional<std::string> writeJournal(const std::optional<std::string>& journal) = 0;
    // Writes one place (nullopt frees it); flush makes every place written so far durable.
    virtual std::optional<std::string> writePlace(const std::string& name,
                                                  const std::optional<std::string>& value) = 0;
    virtual std::optional<std::string> flush() = 0;
    // What stops a list from being written before anything is: a place that is not the game's.
    virtual std::optional<std::string> refused(const ScoreValues& before, const ScoreValues& after) = 0;

private:
    // The places as they stand and the list they stand for.
    std::optional<std::string> read(ScoreValues& places, ScoreValues& values);
    // Takes the places from now to to, those that free room first; now follows each write.
    std::optional<std::string> move(ScoreValues& now, const ScoreValues& to);

    ScoreValues before_;       // the list as load found it
    bool hadJournal_ = false;  // read found a journal
};

}  // namespace wuselix
