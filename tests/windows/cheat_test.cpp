// The cheat console: its reveal and how it is counted, the six codes, every way of closing.
#include <functional>
#include <ostream>
#include <limits>
#include <string>

#include "GameFixture.h"
#include "toolkit/VirtualKeys.h"

using namespace wuselix;
using namespace wuselix::test;

namespace {

constexpr uint16_t kInsert = vk::Insert, kC = 'C', kEnter = vk::Return, kEsc = vk::Escape;
// The exact set of modifiers for both steps: with Insert it opens the console, with C it reveals
// the input line.
constexpr uint32_t kCombination = ss::Shift | ss::Alt | ss::Ctrl;

class Cheat : public GameFixture {
protected:
    TForm3& console() { return *app.Form3; }
    // Opening is a key press sent to the game form, while the reveal below is a key release sent
    // to the console; the two are not interchangeable.
    void open() { game().keyDown(kInsert, kCombination); }
    void reveal() { console().keyUp(kC, kCombination); }
    // Opens the console, reveals the input line, types text and presses Enter in it.
    void enterCode(const std::string& text) {
        open();
        reveal();
        console().Edit1->Text = text;
        // The reveal has left the focus on the input line, so this Enter goes to the default
        // button, OK, and the text is checked.
        console().keyDown(kEnter, 0);
    }
    // What a closing has to leave behind. The text must be emptied too, or a code from one opening
    // would still stand in the line at the next.
    void expectFirstState() {
        EXPECT_FALSE(console().Visible());
        EXPECT_FALSE(console().Edit1->Visible());
        EXPECT_TRUE(console().Edit1->Text.empty());
        EXPECT_FALSE(console().Button2->Visible());
    }
};

TEST_F(Cheat, OpensWithOnlyTheCancelButtonFocused) {
    startAtLevel(1);
    open();
    EXPECT_TRUE(console().Visible());
    EXPECT_EQ(console().Caption, "Cheat !!!");
    EXPECT_EQ(console().Button1->Caption, "Abrechen");
    EXPECT_EQ(console().ActiveControl, console().Button1);
    EXPECT_FALSE(console().Edit1->Visible());
    EXPECT_FALSE(console().Button2->Visible());
}

TEST_F(Cheat, RevealShowsTheLineCountsAndMovesTheFocus) {
    startAtLevel(1);
    open();
    reveal();
    EXPECT_TRUE(console().Edit1->Visible());
    EXPECT_TRUE(console().Button2->Visible());
    EXPECT_EQ(console().Button2->Caption, "OK");
    EXPECT_EQ(console().ActiveControl, console().Edit1);
    EXPECT_EQ(game().CheatCount, 1);
}

TEST_F(Cheat, ThreeRevealsInOneOpeningCountThreeAndCostSixPoints) {
    startAtLevel(1);
    open();
    // A reveal moves the focus to the input line, where the combination does nothing, so a button
    // is focused again before each of the three.
    for (Button* b : {console().Button1, console().Button2, console().Button1}) {
        console().setFocus(b);
        reveal();
    }
    EXPECT_EQ(game().CheatCount, 3);
    console().Button1Click();
    // Points and lives are set only after the console has closed, so the reveals are the one thing
    // the sum takes from the play before.
    game().Punkte->Tag = 100;
    game().Leben->Tag = 5;
    // The replies are queued before EndGame, which takes them while it runs; the name given here
    // becomes the part of the record before the brace.
    host.confirmReplies.push_back({true, std::nullopt, 0});
    host.inputReplies.push_back({false, std::string("Mogler"), 0});
    game().EndGame("Game Over");
    EXPECT_EQ(store.read().at("1"), "Mogler}104");  // 100 + 2 x 5 lives - 2 x 3 reveals
}

TEST_F(Cheat, NoCombinationWhileTheInputLineHasTheFocus) {
    startAtLevel(1);
    open();
    reveal();
    reveal();
    reveal();
    // The first reveal puts the focus on the input line, so the second and third find it there and
    // the count stays 1, not 3.
    EXPECT_EQ(game().CheatCount, 1);
}

// Tab and Shift+Tab walk the console's tab order, Button1 first, then the input line and
// OK once they are shown, round from the last to the first; hidden controls are passed over
// and Ctrl+Tab and Alt+Tab are not the console's.
TEST_F(Cheat, TabAndShiftTabFollowTheTabOrder) {
    startAtLevel(1);
    open();
    TForm3& c = console();
    EXPECT_EQ(c.tabOrder(), (std::vector<Control*>{c.Button1, c.Edit1, c.Button2}));
    struct Step {
        uint32_t shift;
        Control* focus;
    };
    const Step alone[] = {{0, c.Button1}, {ss::Shift, c.Button1}};  // the only one shown
    for (const Step& s : alone) {
        c.keyDown(vk::Tab, s.shift);
        EXPECT_EQ(c.ActiveControl, s.focus) << s.shift;
    }
    reveal();  // the focus is on the input line
    // Starting from the input line: three steps forward and three back each make a full round and
    // end on the input line, where the last three key presses must leave it.
    const Step walk[] = {
        {0, c.Button2},         {0, c.Button1},         {0, c.Edit1},
        {ss::Shift, c.Button1}, {ss::Shift, c.Button2}, {ss::Shift, c.Edit1},
        {ss::Ctrl, c.Edit1},    {ss::Alt, c.Edit1},     {ss::Ctrl | ss::Shift, c.Edit1},
    };
    for (const Step& s : walk) {
        c.keyDown(vk::Tab, s.shift);
        // Names are compared instead of pointers, so a failure tells which control had the focus.
        EXPECT_EQ(c.ActiveControl->Name(), s.focus->Name()) << s.shift;
    }
    // Tabbed back to a button, the combination reveals again; Enter on "Abrechen" cancels.
    c.keyDown(vk::Tab, ss::Shift);
    EXPECT_EQ(c.ActiveControl, c.Button1);
    reveal();
    // One reveal from before the walk and one from the button just now. The second moved the focus
    // to the input line again, hence the Shift+Tab before Enter.
    EXPECT_EQ(game().CheatCount, 2);
    c.keyDown(vk::Tab, ss::Shift);
    c.keyDown(kEnter, 0);
    EXPECT_FALSE(c.Visible());
}

TEST_F(Cheat, OnlyTheExactCombinationOnCReveals) {
    startAtLevel(1);
    open();
    // Each pair is off by one thing or more: Alt missing, an extra Left bit, no modifiers, the
    // opening key, and 68, the code after 'C'. The extra bit shows that the modifiers are compared
    // as a whole, not just tested for the three wanted.
    for (auto [key, shift] : {std::pair<uint16_t, uint32_t>{kC, ss::Shift | ss::Ctrl},
                              {kC, ss::Shift | ss::Alt | ss::Ctrl | ss::Left},
                              {kC, 0},
                              {kInsert, kCombination},
                              {68, kCombination}})
        console().keyUp(key, shift);
    console().keyDown(kC, kCombination);  // a press alone does nothing either
    EXPECT_FALSE(console().Edit1->Visible());
    EXPECT_EQ(game().CheatCount, 0);
}

TEST_F(Cheat, AfterTheBonusCodeNoRevealOfTheRunIsCounted) {
    startAtLevel(1);
    enterCode("Bonus:= Bonus + 10");
    EXPECT_TRUE(game().CheatCountOff);
    // The reveal that led to the code came before the code was checked, so it still counts.
    EXPECT_EQ(game().CheatCount, 1);
    // An empty text closes the console without effect. Its reveal and the two after it would bring
    // the count to 4 if the switch did not outlast a closing.
    enterCode("");
    open();
    reveal();
    console().setFocus(console().Button1);
    reveal();
    EXPECT_EQ(game().CheatCount, 1);
}

struct CodeCase {
    const char* text;
    int32_t level, lives;        // before
    int32_t newLevel, newLives;  // after
    bool countOff;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the namespace of CodeCase;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Codes : public Cheat, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(Codes, EachTextHasExactlyItsEffect) {
    const CodeCase c = GetParam();
    startAtLevel(c.level);
    game().Leben->Tag = c.lives;
    // The caption is set along with the Tag because it is checked below for codes that leave the
    // lives alone, too.
    game().Leben->setCaption("Leben:" + std::to_string(c.lives));
    enterCode(c.text);
    EXPECT_EQ(game().Shape1->Tag, c.newLevel);
    EXPECT_EQ(game().Leben->Tag, c.newLives);
    EXPECT_EQ(game().Leben->Caption(), "Leben:" + std::to_string(c.newLives));
    EXPECT_EQ(game().CheatCountOff, c.countOff);
    // A text that is no code is passed over silently: no message box, and the console closes as
    // after a valid one.
    EXPECT_TRUE(host.boxes.empty());
    expectFirstState();
}

// The limits for lives that wrap round in 32 bits: kMax + 1 gives kMin, 0x40000000 doubled is 2^31
// and gives kMin as well, and kMax doubled is 4294967294, which reads as -2.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();

// The cases are named by their index, since the texts hold blanks and signs that a GoogleTest name
// may not have. A row put in the middle therefore renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, Codes,
    ::testing::Values(
        CodeCase{"JUMP RIGHT ON TO MORE", 3, 5, 4, 5, false}, CodeCase{"WARP:4BinderQZ", 2, 5, 9, 5, false},
        CodeCase{"Fuchs:Dachs:Maulwurf", 1, 5, 10, 5, false}, CodeCase{"Auftrag Herz+", 1, 5, 1, 6, false},
        CodeCase{"Auftrag Herz+", 1, kMax, 1, kMin, false}, CodeCase{"Bonus:= Bonus + 10", 1, 5, 1, 5, true},
        CodeCase{"Auftrag Herz*", 1, 3, 1, 6, false},
        CodeCase{"Auftrag Herz*", 1, 0x40000000, 1, kMin, false},
        CodeCase{"Auftrag Herz*", 1, kMax, 1, -2, false},
        // case and blanks matter
        CodeCase{"jump right on to more", 3, 5, 3, 5, false}, CodeCase{" WARP:4BinderQZ", 2, 5, 2, 5, false},
        CodeCase{"Fuchs:Dachs:Maulwurf ", 1, 5, 1, 5, false}, CodeCase{"AUFTRAG HERZ+", 1, 5, 1, 5, false},
        CodeCase{"Bonus:=Bonus+10", 1, 5, 1, 5, false}, CodeCase{"", 4, 5, 4, 5, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Cheat, JumpAtLevelTenFinishesTheGame) {
    startAtLevel(10);
    enterCode("JUMP RIGHT ON TO MORE");
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.front(), "Spiel geschafft!");
    EXPECT_TRUE(game().Wuselix->Visible());  // the title screen is back
}

TEST_F(Cheat, AJumpSetsUpTheLevelAndTheResumeAddsWhatRanBefore) {
    startAtLevel(5);
    // The premise of the test: if timer 7 did not run at level 5, finding it running at level 9
    // would prove nothing about the resume.
    ASSERT_TRUE(timer(7).Enabled());
    enterCode("WARP:4BinderQZ");
    EXPECT_EQ(game().Shape1->Tag, 9);
    EXPECT_TRUE(timer(10).Enabled());  // started by the level-9 setup
    EXPECT_TRUE(timer(7).Enabled());   // marked at level 5, restarted by the resume
    for (int32_t n = 1; n <= 10; ++n) EXPECT_EQ(timer(n).Tag, 100) << n;
}

// One way of closing the console. The name becomes part of the test's name, so it must be unique
// and without blanks; close takes the console as an argument because the cases are built before a
// fixture exists.
struct Closing {
    const char* name;
    std::function<void(TForm3&)> close;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class Closings : public Cheat, public ::testing::WithParamInterface<Closing> {};

TEST_P(Closings, CleanUpAndResumeWithHundred) {
    startAtLevel(3);
    std::vector<bool> ran;
    // Recorded before the console opens, as the state the resume must restore. Timers count from 1
    // and the vector from 0, hence ran[n - 1] below.
    for (int32_t n = 1; n <= 10; ++n) ran.push_back(timer(n).Enabled());
    open();
    GetParam().close(console());
    expectFirstState();
    for (int32_t n = 1; n <= 10; ++n) {
        EXPECT_EQ(timer(n).Enabled(), ran[n - 1]) << n;
        EXPECT_EQ(timer(n).Tag, 100) << n;
    }
    // Three of the cases leave a valid code in the line: a jump acted on would give level 4, and
    // "Auftrag Herz+" would give 6 lives.
    EXPECT_EQ(game().Shape1->Tag, 3);
    EXPECT_EQ(game().Leben->Tag, 5);
    // Opened again it is back in its first state.
    open();
    EXPECT_FALSE(console().Edit1->Visible());
    EXPECT_EQ(console().ActiveControl, console().Button1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Closings,
    ::testing::Values(Closing{"Abrechen", [](TForm3& f) { f.Button1->click(); }},
                      Closing{"EnterBeforeTheReveal", [](TForm3& f) { f.keyDown(kEnter, 0); }},
                      Closing{"EscRevealed",
                              [](TForm3& f) {
                                  f.keyUp(kC, kCombination);
                                  f.Edit1->Text = "JUMP RIGHT ON TO MORE";  // cancelled, never checked
                                  f.keyDown(kEsc, 0);
                              }},
                      Closing{"EnterOnCancelAfterTheReveal",
                              [](TForm3& f) {
                                  f.keyUp(kC, kCombination);
                                  f.Edit1->Text = "JUMP RIGHT ON TO MORE";
                                  f.setFocus(f.Button1);  // Enter clicks the focused button, not the default
                                  f.keyDown(kEnter, 0);
                              }},
                      Closing{"OkWithUnknownText",
                              [](TForm3& f) {
                                  f.keyUp(kC, kCombination);
                                  f.Edit1->Text = "Hallo";
                                  // OK does check the text, but "Hallo" is no code, so this has to
                                  // end just like a cancel.
                                  f.Button2->click();
                              }},
                      Closing{"CloseBoxRevealed",
                              [](TForm3& f) {
                                  f.keyUp(kC, kCombination);
                                  f.Edit1->Text = "Auftrag Herz+";
                                  // The close box counts as a cancel even with a valid code in the
                                  // line, so the lives stay at 5.
                                  f.closeBox();
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
