// What a box shows of a text from outside: every short text whole; an overlong line its first
// and last hundred characters around an ellipsis; a hundred lines at most; a text of many
// megabytes in a few kilobytes, and never a character cut in two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ShownText.h"
#include "toolkit/Utf8.h"

using namespace wuselix;

namespace {

std::string times(size_t n, std::string_view s) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

bool wellFormed(std::string_view text) {
    for (size_t at = 0; at < text.size(); at += readUtf8(text.substr(at)).length)
        if (readUtf8(text.substr(at)).length == 0) return false;
    return true;
}

TEST(ShownText, KeepsWhatCanBeShownAndCutsTheRestAroundAnEllipsis) {
    const std::string dots = "\u2026";
    struct Case {
        const char* what;
        std::string text, shown;
    };
    const std::vector<Case> cases = {
        {"a short text", "Gewonnen!\nNächstes Level", "Gewonnen!\nNächstes Level"},
        {"nothing", "", ""},
        {"a line of 201 characters", times(201, "x"), times(201, "x")},
        {"a line of 202", times(202, "x"), times(100, "x") + dots + times(100, "x")},
        {"umlauts count as characters", "a" + times(300, "ä") + "z",
         "a" + times(99, "ä") + dots + times(99, "ä") + "z"},
        {"150 lines", times(150, "Zeile\n") + "Ende", times(99, "Zeile\n") + dots},
        {"ten megabytes on one line", times(10'000'000, "x"), times(100, "x") + dots + times(100, "x")},
        {"the cut falls inside a character", "x" + times(50'000, "ä"),
         "x" + times(99, "ä") + dots + times(100, "ä")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = shownText(c.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(wellFormed(shown));
    }
}

}  // namespace
