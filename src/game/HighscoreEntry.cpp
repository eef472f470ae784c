// The end-of-game entry into the per-user top-ten list.
#include <string>

#include "game/TForm1.h"
#include "support/StrToInt.h"
#include "support/Turbo.h"
#include "windows/Wusel.h"

namespace wuselix {

namespace {
constexpr size_t kMaxNameLength = 255;

// The first max characters of a UTF-8 text.
std::string firstCharacters(std::string text, size_t max) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++chars > max) {
            text.resize(i);
            break;
        }
    return text;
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
    ScoreStore& store = app_.store;
    store.openKey();
    // The score is read afresh each time: a game may still run while the boxes are open.
    auto record = [&] {
        std::string name = "incognito";
        if (auto typed = app_.input("Wuselix 1.0", "Bitte geben Sie ihren Namen ein:", "incognito"))
            name = firstCharacters(std::move(*typed), kMaxNameLength);
        return name + "}" + std::to_string(wrapAdd(Punkte->Tag, bonus));
    };
    for (int32_t place = 1; place <= 10; ++place) {
        const std::string key = std::to_string(place);
        if (!store.valueExists(key)) {
            store.writeString(key, record());
            return;
        }
        const std::string stored = store.readString(key);
        const std::string_view scoreText = TextAfterLast(stored, '}');
        const std::optional<int32_t> storedScore = StrToInt(scoreText);
        if (!storedScore) {
            // A damaged record: say so and leave the list alone; the caller goes on.
            app_.error("'" + std::string(scoreText) + "' ist kein gültiger Integerwert");
            return;
        }
        if (*storedScore >= wrapAdd(Punkte->Tag, bonus)) continue;
        for (int32_t k = 9; k >= place; --k)
            if (store.valueExists(std::to_string(k)))
                store.writeString(std::to_string(k + 1), store.readString(std::to_string(k)));
        store.writeString(key, record());
        return;
    }
    app_.message("Tut mir leid du kommst nicht rein!");
}

}  // namespace wuselix
