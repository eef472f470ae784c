// The highscore window: the table filled from the store on every show, and the game going
// on however the window is closed.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

struct Row {
    std::string name, score;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name << " | " << r.score; }

class HighscoreWindow : public GameFixture {
protected:
    HighscoreWindow() { skipIntro(); }

    TForm5& window() { return *app.Form5; }
    std::vector<Row> rows() {
        std::vector<Row> r;
        for (int i = 1; i <= 10; ++i)
            r.push_back({window().get<Label>("n" + std::to_string(i)).Caption(),
                         window().get<Label>("p" + std::to_string(i)).Caption()});
        return r;
    }
    static std::vector<Row> emptyRows() { return std::vector<Row>(10, Row{"Niemand", "0"}); }
    void reopen() {
        window().Hide();
        game().Highscor1->click();
    }
};

TEST_F(HighscoreWindow, AnEmptyStoreShowsNiemandAndZeroInEveryRow) {
    game().Highscor1->click();
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(window().Caption, "Highscore");
    EXPECT_EQ(rows(), emptyRows());
    const char* places[] = {"Label24", "Label15", "Label16", "Label17", "Label23",
                            "Label22", "Label20", "Label18", "Label19", "Label21"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(window().get<Label>(places[i]).Caption(), std::to_string(i + 1));
    EXPECT_EQ(window().get<Label>("Label11").Caption(), "Namen");
    EXPECT_EQ(window().get<Label>("Label12").Caption(), "Punkt");
}

TEST_F(HighscoreWindow, EachRecordFillsItsRow) {
    setStored("1", "Anna}900");
    setStored("2", "a}b}c}700");  // the name ends at the first "}", the points follow the last
    setStored("3", "}007");       // an empty name; the digits as stored
    game().Highscor1->click();
    std::vector<Row> expected = emptyRows();
    expected[0] = {"Anna", "900"};
    expected[1] = {"a", "700"};
    expected[2] = {"", "007"};
    EXPECT_EQ(rows(), expected);
    // Names and points fit their text; the places keep their box.
    EXPECT_EQ(window().get<Label>("n3").Width(), 0);
    EXPECT_LT(window().get<Label>("n2").Width(), window().get<Label>("n1").Width());
    EXPECT_LT(window().get<Label>("n1").Width(), window().get<Label>("n4").Width());  // "Anna" < "Niemand"
    EXPECT_EQ(window().get<Label>("Label21").Width(), 14);
}

TEST_F(HighscoreWindow, ARecordWithoutMarkerShowsWhole) {
    setStored("1", "kaputt");
    game().Highscor1->click();
    EXPECT_EQ(rows()[0], (Row{"kaputt", "kaputt"}));
}

// A long name or score is drawn cut with "…" at its column (names before the column line at
// x 169, scores before the panel's edge); the caption keeps the whole text as stored, the
// hint shows it whole, and what fits is drawn as it is.
TEST_F(HighscoreWindow, ALongNameOrScoreIsCutOnlyWhereItIsDrawn) {
    const std::string thirty = "Mustermann Mustermann Musterma";
    const std::string longest(255, 'W');
    std::string wide;  // sixty times ł, two bytes each
    for (int i = 0; i < 60; ++i) wide += "\xC5\x82";
    const std::string digits = "1234567890123456789012345";
    setStored("1", thirty + "}123456");
    setStored("2", longest + "}99");
    setStored("3", wide + "}7");
    setStored("4", "Anna}" + digits);
    setStored("5", "Maximilian Alexander Ferdinand von Hohenzollern}5");
    game().Highscor1->click();
    struct Cut {
        std::string label, whole;
        int32_t columnEnd;
    };
    const Cut cuts[] = {
        {"n1", thirty, 167},
        {"n2", longest, 167},
        {"n3", wide, 167},
        {"P4" /* the score beside "Anna" */, digits, 240},
        {"n5", "Maximilian Alexander Ferdinand von Hohenzollern", 167},
    };
    for (const Cut& c : cuts) {
        const Label& label = window().get<Label>(c.label);
        const std::string& drawn = label.drawnCaption();
        EXPECT_EQ(label.Caption(), c.whole) << c.label;
        EXPECT_EQ(label.Hint, c.whole) << c.label;
        ASSERT_GT(drawn.size(), 3u) << c.label;
        EXPECT_EQ(drawn.substr(drawn.size() - 3), "\xE2\x80\xA6") << c.label;
        EXPECT_EQ(c.whole.compare(0, drawn.size() - 3, drawn, 0, drawn.size() - 3), 0) << c.label;
        EXPECT_LE(label.Left() + label.Width(), c.columnEnd) << c.label;
        EXPECT_GT(label.Left() + label.Width(), c.columnEnd - 12)
            << c.label;  // cut no sooner than it must be
    }
    EXPECT_EQ((window().get<Label>("n3").drawnCaption().size() - 3) % 2, 0u);  // whole characters only
    EXPECT_EQ(rows()[0].score, "123456");
    EXPECT_EQ(window().get<Label>("P1").drawnCaption(), "123456");
    EXPECT_EQ(rows()[3].name, "Anna");
    EXPECT_EQ(window().get<Label>("n4").drawnCaption(), "Anna");
    EXPECT_EQ(window().get<Label>("n4").Hint, "Anna");
}

// Control characters and broken UTF-8 from the list stay in the caption as stored; what is
// drawn and the hint show each of them as "?".
TEST_F(HighscoreWindow, ControlCharactersShowAsQuestionMarks) {
    const std::string name("a\tb\x1B[31m\x7F\xC2\x85\xFF", 12);
    setStored("1", name + "}1\n2");
    game().Highscor1->click();
    EXPECT_EQ(rows()[0], (Row{name, "1\n2"}));
    EXPECT_EQ(window().get<Label>("n1").drawnCaption(), "a?b?[31m???");
    EXPECT_EQ(window().get<Label>("p1").drawnCaption(), "1?2");
    EXPECT_EQ(window().get<Label>("n1").Hint, "a?b?[31m???");
}

// The labels keep what they showed: a place that loses its value keeps its last row, and
// a later show overwrites only the places that have a value.
TEST_F(HighscoreWindow, PlacesWithoutValueKeepTheirCaptions) {
    setStored("1", "a}3");
    setStored("2", "b}2");
    game().Highscor1->click();
    setStored("2", std::nullopt);
    setStored("1", "c}9");
    reopen();
    std::vector<Row> expected = emptyRows();
    expected[0] = {"c", "9"};
    expected[1] = {"b", "2"};
    EXPECT_EQ(rows(), expected);
}

TEST_F(HighscoreWindow, EveryShowReadsTheStoreAfresh) {
    game().Highscor1->click();
    setStored("1", "neu}5");
    EXPECT_EQ(rows()[0], (Row{"Niemand", "0"}));  // the open window does not follow the store
    reopen();
    EXPECT_EQ(rows()[0], (Row{"neu", "5"}));
}

// "Highscore" freezes the game; however the window goes, the marked timers run again and
// every freeze mark becomes 100.
TEST_F(HighscoreWindow, HidingItResumesTheGameWhicheverWay) {
    struct Way {
        const char* what;
        std::function<void(TForm5&)> close;
    };
    const std::vector<Way> ways = {
        {"OK", [](TForm5& w) { w.BitBtn1->click(); }},
        {"the close box", [](TForm5& w) { w.closeBox(); }},
        {"Enter", [](TForm5& w) { w.keyDown(vk::Return, 0); }},
    };
    newGame();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        game().Timer2->setEnabled(false);  // not running: stays stopped
        game().Highscor1->click();
        for (int n = 1; n <= 10; ++n)
            EXPECT_FALSE(game().get<Timer>("Timer" + std::to_string(n)).Enabled()) << n;
        EXPECT_EQ(game().Timer1->Tag, 200);
        const int32_t earlierResume = &way == &ways.front() ? 0 : 100;
        EXPECT_EQ(game().Timer2->Tag, earlierResume);
        way.close(window());
        EXPECT_FALSE(window().Visible());
        EXPECT_TRUE(game().Timer1->Enabled());
        EXPECT_TRUE(game().Timer3->Enabled());
        EXPECT_FALSE(game().Timer2->Enabled());
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(game().get<Timer>("Timer" + std::to_string(n)).Tag, 100) << n;
    }
}

TEST_F(HighscoreWindow, EscDoesNotCloseIt) {
    game().Highscor1->click();
    window().keyDown(vk::Escape, 0);
    EXPECT_TRUE(window().Visible());
}

}  // namespace
