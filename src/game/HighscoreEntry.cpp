// The end-of-game entry into the per-user top-ten list.
#include <algorithm>
#include <string>

#include "game/TForm1.h"
#include "support/StrToInt.h"
#include "support/Turbo.h"
#include "toolkit/Application.h"
#include "toolkit/Utf8.h"

namespace wuselix {

namespace {
constexpr size_t kMaxNameLength = 255;

// The first max characters of a UTF-8 text; a byte that is no part of a character counts as one.
std::string firstCharacters(std::string text, size_t max) {
    size_t at = 0;
    for (size_t chars = 0; at < text.size() && chars < max; ++chars)
        at += readUtf8(std::string_view(text).substr(at)).step();
    text.resize(at);
    return text;
}

struct Placement {
    enum class Outcome { Placed, NoRoom, Damaged } outcome = Outcome::NoRoom;
    std::string damagedScore;  // the text that is no whole number, for Damaged
};

// The walk down the places: the record goes to the first free place or to the first place
// whose stored score is lower than score, after the entries from there on moved one place
// down (the tenth falls out; a missing value leaves the one below it as it was). Only the
// records the walk compares are read, so a damaged one further down moves unread.
Placement place(ScoreValues& values, int32_t score, const std::string& record) {
    for (int32_t p = 1; p <= 10; ++p) {
        const std::string key = std::to_string(p);
        const auto found = values.find(key);
        if (found == values.end()) {
            values[key] = record;
            return {Placement::Outcome::Placed, {}};
        }
        const std::string_view scoreText = TextAfterLast(found->second, '}');
        const std::optional<int32_t> storedScore = StrToInt(scoreText);
        if (!storedScore) return {Placement::Outcome::Damaged, std::string(scoreText)};
        if (*storedScore >= score) continue;
        for (int32_t k = 9; k >= p; --k)
            if (const auto above = values.find(std::to_string(k)); above != values.end())
                values[std::to_string(k + 1)] = above->second;
        values[key] = record;
        return {Placement::Outcome::Placed, {}};
    }
    return {Placement::Outcome::NoRoom, {}};
}
}  // namespace

void TForm1::EnterHighscore() {
    int32_t bonus = wrapMul(2, Leben->Tag);
    if (Turbo1->Checked) bonus = wrapAdd(bonus, 50);
    if (sehrleicht1->Checked) bonus = wrapSub(bonus, 50);
    if (Leicht2->Checked) bonus = wrapSub(bonus, 25);
    if (Schwer1->Checked) bonus = wrapMul(bonus, 2);
    bonus = wrapSub(bonus, wrapMul(2, CheatCount));

    if (!app_.confirm("Wollen Sie wirklich in die Highscoreliste eingetragen werden?")) return;
    // A damaged record or a list without room is told, and the list stays as it was.
    auto placed = [this](const Placement& p) {
        if (p.outcome == Placement::Outcome::Damaged)
            app_.error("'" + p.damagedScore + "' ist kein gültiger Integerwert");
        else if (p.outcome == Placement::Outcome::NoRoom)
            app_.message("Tut mir leid du kommst nicht rein!");
        return p.outcome == Placement::Outcome::Placed;
    };
    // The score is read afresh: a game may still run while the boxes are open. The place is
    // compared with the score as it is before the name box, the record takes it as it is after.
    const int32_t score = wrapAdd(Punkte->Tag, bonus);
    ScoreValues preview = app_.store.read();
    if (!placed(place(preview, score, {}))) return;

    std::string name = "incognito";
    if (auto typed = app_.input("Wuselix 1.0", "Bitte geben Sie ihren Namen ein:", "incognito"))
        name = firstCharacters(std::move(*typed), kMaxNameLength);
    const std::string record = name + "}" + std::to_string(wrapAdd(Punkte->Tag, bonus));

    // The walk again on the list as it is now, in one write: another copy of the game may
    // have entered a score while the name box was open.
    Placement fresh;
    const std::optional<StoreFailure> failure =
        app_.store.update([&](ScoreValues& values) { fresh = place(values, score, record); });
    if (failure && !failure->kept.empty())
        app_.error("Die Highscoreliste konnte nicht ganz gelesen werden: " + failure->where + " (" +
                   failure->reason + "). Sie ist unverändert als " + failure->kept + " aufbewahrt.");
    else if (failure) {
        app_.error("Die Highscoreliste konnte nicht gespeichert werden: " + failure->where + " (" +
                   failure->reason + ")");
        return;
    }
    placed(fresh);
}

}  // namespace wuselix
