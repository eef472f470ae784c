// The end-of-game entry into the top-ten list: the final score, the walk down the places,
// the questions and the damaged records.
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "toolkit/Scheduler.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

const std::string kQuestion = "Wollen Sie wirklich in die Highscoreliste eingetragen werden?";
const std::string kNamePrompt = "Bitte geben Sie ihren Namen ein:";
const std::string kNoRoom = "Tut mir leid du kommst nicht rein!";
using Texts = std::vector<std::string>;
using List = std::map<int, std::string>;  // place -> record

class Highscore : public GameFixture {
protected:
    Highscore() { skipIntro(); }

    void setList(const List& list) {
        store.update([&](ScoreValues& values) {
            values.clear();
            for (const auto& [place, record] : list) values[std::to_string(place)] = record;
        });
    }
    List list() {
        List l;
        for (const auto& [place, record] : store.read()) l[std::stoi(place)] = record;
        return l;
    }
    // Lives 0 and "Normal": the final score is the score itself.
    void finalScore(int32_t score) {
        game().Punkte->Tag = score;
        game().Leben->Tag = 0;
    }
    void answerYes() { host.confirmReplies.push_back(script::Reply{.yes = true, .text = {}}); }
    void answerName(std::optional<std::string> name) {
        host.inputReplies.push_back(script::Reply{.text = std::move(name)});
    }
    // Queues a reply that keeps its box open for 1 ms and runs look() at virtual time now + at;
    // the boxes open one after another, so the n-th box of a call is open at now + n.
    void whileOpen(std::deque<script::Reply>& replies, script::Reply reply, int32_t at,
                   std::function<void()> look) {
        reply.after = 1;
        replies.push_back(std::move(reply));
        auto self = std::make_shared<Timer*>(nullptr);
        probes_.push_back(std::make_unique<Timer>(nullptr, "probe", app.scheduler, at, [self, look] {
            (*self)->setEnabled(false);
            look();
        }));
        *self = probes_.back().get();
        (*self)->setEnabled(true);
    }

private:
    std::vector<std::unique_ptr<Timer>> probes_;
};

// Ten places holding 1000, 900, ..., 100.
List fullList() {
    List l;
    for (int place = 1; place <= 10; ++place)
        l[place] = "p" + std::to_string(place) + "}" + std::to_string(1100 - 100 * place);
    return l;
}

struct WalkCase {
    const char* what;
    List before;
    int32_t score;
    List after;
};

// clang-format off
const std::vector<WalkCase> kWalks = {
    {"the first entry takes place 1 at once", {}, 245, {{1, "Neu}245"}}},
    {"below both equal scores", {{1, "a}900"}, {2, "b}700"}, {3, "c}500"}, {4, "d}500"}, {5, "e}300"}}, 500,
     {{1, "a}900"}, {2, "b}700"}, {3, "c}500"}, {4, "d}500"}, {5, "Neu}500"}, {6, "e}300"}}},
    {"a top score pushes the tenth out",
     fullList(),
     2000,
     {{1, "Neu}2000"}, {2, "p1}1000"}, {3, "p2}900"}, {4, "p3}800"}, {5, "p4}700"}, {6, "p5}600"},
      {7, "p6}500"}, {8, "p7}400"}, {9, "p8}300"}, {10, "p9}200"}}},
    {"just above the tenth replaces it", fullList(), 101,
     [] {
         List l = fullList();
         l[10] = "Neu}101";
         return l;
     }()},
    {"the first free place", {{1, "a}900"}, {2, "b}700"}}, 100, {{1, "a}900"}, {2, "b}700"}, {3, "Neu}100"}}},
    {"a negative score takes a free place", {{1, "a}0"}, {2, "b}-10"}}, -30,
     {{1, "a}0"}, {2, "b}-10"}, {3, "Neu}-30"}}},
    {"and is compared as a signed number", {{1, "a}-40"}}, -30, {{1, "Neu}-30"}, {2, "a}-40"}}},
    // A place without a value (an edited list) leaves the place below it as it was.
    {"a gap in the list", {{1, "a}900"}, {2, "b}800"}, {4, "d}600"}}, 1000,
     {{1, "Neu}1000"}, {2, "a}900"}, {3, "b}800"}, {4, "d}600"}, {5, "d}600"}}},
};
// clang-format on

TEST_F(Highscore, TheWalkFindsThePlaceAndMovesTheLowerEntriesDown) {
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.what);
        setList(c.before);
        finalScore(c.score);
        answerYes();
        answerName("Neu");
        host.boxes.clear();
        game().EnterHighscore();
        EXPECT_EQ(list(), c.after);
        EXPECT_EQ(host.boxes, (Texts{kQuestion, kNamePrompt}));
    }
}

TEST_F(Highscore, AFullListWithoutALowerScoreSaysSoAndStaysAsItWas) {
    for (int32_t score : {100, 50, -5}) {
        SCOPED_TRACE(score);
        setList(fullList());
        finalScore(score);
        answerYes();
        host.boxes.clear();
        game().EnterHighscore();
        EXPECT_EQ(list(), fullList());
        EXPECT_EQ(host.boxes, (Texts{kQuestion, kNoRoom}));
    }
}

TEST_F(Highscore, NoWritesNothingAndShowsNothingMore) {
    setList({{1, "a}10"}});
    finalScore(500);
    host.confirmReplies.push_back(script::Reply{.yes = false, .text = {}});
    game().EnterHighscore();
    EXPECT_EQ(list(), (List{{1, "a}10"}}));
    EXPECT_EQ(host.boxes, (Texts{kQuestion}));
}

TEST_F(Highscore, TheNameBox) {
    struct Case {
        std::optional<std::string> typed;  // nullopt: "Abbrechen", Esc or the close box
        std::string record;
    };
    const std::string long300(300, 'x');
    std::string umlauts;
    for (int i = 0; i < 300; ++i) umlauts += "ä";
    std::string umlauts255;
    for (int i = 0; i < 255; ++i) umlauts255 += "ä";
    const std::vector<Case> cases = {
        {std::nullopt, "incognito}77"},
        {"", "}77"},
        {"Jörg \"=[;\n日本", "Jörg \"=[;\n日本}77"},
        {"a}b", "a}b}77"},
        {long300, std::string(255, 'x') + "}77"},
        {umlauts, umlauts255 + "}77"},  // characters, not bytes
        // A byte that is no part of a character counts as one: the name stays within bounds.
        {std::string(300, '\x80'), std::string(255, '\x80') + "}77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        setList({});
        finalScore(77);
        answerYes();
        answerName(c.typed);
        game().EnterHighscore();
        EXPECT_EQ(list(), (List{{1, c.record}}));
    }
}

struct BonusCase {
    const char* what;
    int32_t score, lives, cheats;
    bool turbo;
    MenuItem* TForm1::*difficulty;
    int32_t final;
};

const std::vector<BonusCase> kBonus = {
    {"500, 3 lives, Turbo, Schwer, one reveal", 500, 3, 1, true, &TForm1::Schwer1, 610},
    {"Normal adds nothing", 500, 3, 0, false, &TForm1::Leicht1, 506},
    {"Sehr leicht, no lives", 20, 0, 0, false, &TForm1::sehrleicht1, -30},
    {"Leicht", 100, 5, 0, false, &TForm1::Leicht2, 85},
    {"Schwer doubles only the bonus", 1000, 2, 0, false, &TForm1::Schwer1, 1008},
    {"Schwer doubles a negative bonus", 1000, 0, 3, false, &TForm1::Schwer1, 994},
    {"Turbo with Sehr leicht", 0, 1, 0, true, &TForm1::sehrleicht1, 2},
    {"every reveal of the run costs 2", 100, 0, 7, false, &TForm1::Leicht1, 86},
    {"the sum wraps at 32 bits", INT32_MAX, 1, 0, false, &TForm1::Leicht1, INT32_MIN + 1},
    {"doubled lives wrap too", 0, 0x40000000, 0, false, &TForm1::Leicht1, INT32_MIN},
};

TEST_F(Highscore, TheFinalScoreAddsTheBonusInItsOrder) {
    for (const BonusCase& c : kBonus) {
        SCOPED_TRACE(c.what);
        setList({});
        game().Punkte->Tag = c.score;
        game().Leben->Tag = c.lives;
        game().CheatCount = c.cheats;
        game().Turbo1->Checked = c.turbo;
        for (MenuItem* m : {game().Leicht1, game().Leicht2, game().sehrleicht1, game().Schwer1})
            m->Checked = m == game().*c.difficulty;
        answerYes();
        answerName("x");
        game().EnterHighscore();
        EXPECT_EQ(list(), (List{{1, "x}" + std::to_string(c.final)}}));
    }
}

// A game still running during the boxes changes the score: each comparison and the record
// take it as it is then; the bonus stays as it was before the question.
TEST_F(Highscore, TheScoreIsReadAfreshTheBonusIsNot) {
    setList({{1, "a}300"}});
    game().Punkte->Tag = 100;
    game().Leben->Tag = 1;  // bonus 2
    whileOpen(host.confirmReplies, script::Reply{.yes = true, .text = {}}, 1, [this] {
        game().Punkte->Tag = 400;
        game().Leben->Tag = 50;
    });
    List whileAsked;
    whileOpen(host.inputReplies, script::Reply{.text = "b"}, 2, [&] {
        whileAsked = list();
        game().Punkte->Tag = 450;
    });
    game().EnterHighscore();
    // 402 beat 300; nothing is written before the name is known.
    EXPECT_EQ(whileAsked, (List{{1, "a}300"}}));
    EXPECT_EQ(list(), (List{{1, "b}452"}, {2, "a}300"}}));
}

struct DamagedCase {
    const char* record;
    const char* shown;
};

const std::vector<DamagedCase> kDamaged = {
    {"x}abc", "abc"},
    {"x}99999999999", "99999999999"},  // beyond 32 bits
    {"x}2147483648", "2147483648"},
    {"x}", ""},
    {"no marker", "no marker"},
    {"x}12 ", "12 "},
    {"x}1.5", "1.5"},
};

// A record edited outside the game: the error is shown, nothing is written, no name is asked.
TEST_F(Highscore, ADamagedScoreIsReportedAndTheListStaysAsItWas) {
    for (const DamagedCase& c : kDamaged) {
        SCOPED_TRACE(c.record);
        const List before = {{1, "a}900"}, {2, c.record}, {3, "b}100"}};
        setList(before);
        finalScore(500);
        answerYes();
        host.boxes.clear();
        game().EnterHighscore();
        EXPECT_EQ(list(), before);
        EXPECT_EQ(host.boxes,
                  (Texts{kQuestion, "'" + std::string(c.shown) + "' ist kein gültiger Integerwert"}));
    }
}

// Only a record the walk compares is read: one below the new place moves down unread.
TEST_F(Highscore, ADamagedRecordBelowTheNewPlaceMovesDownUnread) {
    setList({{1, "a}900"}, {2, "x}abc"}});
    finalScore(1000);
    answerYes();
    answerName("b");
    game().EnterHighscore();
    EXPECT_EQ(list(), (List{{1, "b}1000"}, {2, "a}900"}, {3, "x}abc"}}));
}

TEST_F(Highscore, AfterADamagedRecordTheEndOfTheGameStillShowsTheTitle) {
    newGame();
    setList({{1, "x}abc"}});
    answerYes();
    host.boxes.clear();
    game().EndGame("Game Over");
    EXPECT_EQ(host.boxes, (Texts{"Game Over", kQuestion, "'abc' ist kein gültiger Integerwert"}));
    EXPECT_TRUE(game().Wuselix->Visible());
    EXPECT_FALSE(game().Punkte->Visible());
    EXPECT_EQ(list(), (List{{1, "x}abc"}}));
}

// A damaged record must not stop "Neues Spiel" for the rest of the run: the new game
// starts as after "Nein", every time.
TEST_F(Highscore, AfterADamagedRecordNeuesSpielStillStartsTheGame) {
    newGame();
    setList({{1, "x}abc"}});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        game().NextLevel();
        game().Punkte->Tag = 55;
        answerYes();
        host.boxes.clear();
        newGame();
        EXPECT_EQ(host.boxes, (Texts{kQuestion, "'abc' ist kein gültiger Integerwert"}));
        EXPECT_EQ(game().Shape1->Tag, 1);
        EXPECT_EQ(game().Caption, "Level 1");
        EXPECT_TRUE(game().Timer1->Enabled());
        EXPECT_TRUE(game().Timer3->Enabled());
        EXPECT_EQ(game().Punkte->Tag, 0);
    }
    EXPECT_EQ(list(), (List{{1, "x}abc"}}));
}

}  // namespace
