// How each kind of box closed, written as a recording writes it, whichever port showed it.
#include <gtest/gtest.h>

#include "shell/BoxAnswer.h"

using namespace wuselix;

TEST(BoxAnswer, EveryWayOfClosingIsOneWordOfTheScript) {
    struct Case {
        BoxKind kind;
        int chosen;
        const char* text;
        const char* answer;
    };
    const Case cases[] = {
        {BoxKind::Message, 0, "", "ok"},
        {BoxKind::Message, -1, "", "ok"},  // its close box
        {BoxKind::Error, 0, "", "ok"},
        {BoxKind::Confirm, 0, "", "yes"},         // "Ja"
        {BoxKind::Confirm, 1, "", "no"},          // "Nein"
        {BoxKind::Confirm, -1, "", "no"},         // Esc, the close box
        {BoxKind::Input, 0, "Anna", "\"Anna\""},  // OK with the typed text
        {BoxKind::Input, 0, "", "\"\""},          // OK with nothing typed
        {BoxKind::Input, 0, "say \"hi\"", "\"say \\\"hi\\\"\""},
        {BoxKind::Input, 1, "Anna", "cancel"},  // "Abbrechen"
        {BoxKind::Input, -1, "Anna", "cancel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxAnswer(c.kind, c.chosen, c.text), c.answer) << kindName(c.kind) << " " << c.chosen;
}
