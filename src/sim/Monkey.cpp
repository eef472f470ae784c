/*
 * Plays random commands against the program on its virtual clock and checks after each that the
 * game's state still holds together. Each event is one call of play, which builds commands, has
 * the runner check them and runs them. When the program ends, a new runner takes over on the same
 * store and the start script runs again, until the virtual time of all program runs reaches the
 * asked duration. All choices come from one random engine, so adding, removing or reordering a
 * draw changes what a seed plays.
 */
#include "sim/Monkey.h"

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/TForm1.h"
#include "sim/Runner.h"
#include "support/StrToInt.h"
#include "support/Turbo.h"
#include "toolkit/Utf8.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"
#include "program/Wusel.h"

namespace wuselix::sim {

namespace {

using script::Token;

// The first entry must stay the level jump: playCheatConsole compares the chosen text with it to
// know when the level limit no longer holds.
constexpr std::array kCodes = {"JUMP RIGHT ON TO MORE", "WARP:4BinderQZ",     "Fuchs:Dachs:Maulwurf",
                               "Auftrag Herz+",         "Bonus:= Bonus + 10", "Auftrag Herz*",
                               "jump right on to more", " Auftrag Herz+"};
// Ende1 has to stay last, as play leaves out the last entry in most draws.
constexpr std::array kMenu = {"NeuesSpiel1", "Highscor1", "sehrleicht1", "Leicht2", "Leicht1",
                              "Schwer1",     "Turbo1",    "Info1",       "Ende1"};
constexpr std::array kModifiers = {"shift",     "alt", "ctrl", "shift+alt+ctrl", "shift+alt+ctrl+left",
                                   "ctrl+shift"};

// The start script, store, text renderer and print function are held by reference and must outlive
// the run.
class Monkey {
public:
    Monkey(uint32_t seed, const std::vector<Command>& start, ScoreStore& store, TextRenderer& text,
           const Print& out)
        : random_(seed), start_(start), store_(store), text_(text), out_(out) {}

    // The start script is checked once, before it first runs; an unusable one returns with
    // startError set and no events played. A later start that ends the program also stops the run,
    // with the counts so far kept in the result.
    MonkeyResult run(int64_t durationMs) {
        restart();
        if (auto error = runner_->check(start_)) {
            result_.startError = error;
            return result_;
        }
        if (!runStart()) return result_;
        // Time of ended runs and of the present one add up: 40000 ms before a restart and 5000 ms
        // since make 45000. The last advance may overshoot the duration, since time is looked at
        // only between events.
        while (elapsed_ + runner_->app().scheduler.now() < durationMs) {
            play();
            ++result_.events;
            checkInvariants();
            if (!runner_->state().running) {
                // The clock has to be read before restart, which destroys the runner that owns it.
                elapsed_ += runner_->app().scheduler.now();
                restart();
                if (!runStart()) return result_;
            }
        }
        return result_;
    }

private:
    // The store is handed on, so scores saved in one program run are there in the next.
    // levelPushed_ belongs to the game that is gone and starts over with the new one.
    void restart() {
        // The scripts' own output is of no interest here.
        runner_ = std::make_unique<Runner>(store_, text_, [](std::string_view) {});
        ++result_.programRuns;
        levelPushed_ = false;
    }

    // Runs the start script; a script that ends the program leaves nothing to play.
    bool runStart() {
        runner_->run(start_);
        if (!runner_->state().running)
            result_.startError = ScriptError{0, "the start script ends the program"};
        return runner_->state().running;
    }

    // 0 … n-1. The engine's output is fixed by the language; the reduction is ours, so that a
    // seed replays the same run with any standard library.
    int pick(int n) { return static_cast<int>(uint64_t{random_()} * static_cast<uint64_t>(n) >> 32); }
    // pick(100) gives 0 to 99, so chance(5) holds for the five values 0 to 4.
    bool chance(int percent) { return pick(100) < percent; }

    // Runs one command of the script language; malformed ones are a bug of the monkey.
    void command(std::string verb, std::vector<Token> args) {
        Command c{0, std::move(verb), std::move(args)};
        // A refused command is counted as a violation and not run, and last_ keeps naming the one
        // before it.
        if (auto error = runner_->check({c})) {
            out_("monkey made a bad command: " + error->reason + "\n");
            ++result_.violations;
            return;
        }
        // Noted before the run, so that a violation found afterwards names the command that led to
        // it.
        last_ = c.verb;
        for (const Token& t : c.args) last_ += " " + t.text;
        runner_->run({c});
    }
    // The flag keeps a keyword apart from a text of the same letters: word("cancel") cancels an
    // input box, while text("cancel") would be typed into it.
    static Token word(std::string s) { return Token{std::move(s), false}; }
    static Token text(std::string s) { return Token{std::move(s), true}; }

    void queueReply() {
        // Most replies come at once, the others after 0 to 3999 ms, so that boxes also stay open
        // while time passes.
        const std::string after = std::to_string(chance(70) ? 0 : pick(4000));
        switch (pick(3)) {
        case 0: command("reply", {word("message"), word("ok"), word("after"), word(after)}); break;
        case 1:
            command("reply", {word("confirm"), word(chance(50) ? "yes" : "no"), word("after"), word(after)});
            break;
        default:
            command("reply",
                    {word("input"), chance(70) ? text(randomText()) : word("cancel"), word("after"),
                     word(after)});
        }
    }

    std::string randomText() {
        // Whole characters only.
        static const std::vector<std::string_view> chars = [] {
            // Split once, on the first call. The views point into a string literal, which lasts as
            // long as the program, so they stay valid.
            std::vector<std::string_view> all;
            for (std::string_view rest = "abcXYZ }=;\"\\äöü€\n0123456789-"; !rest.empty();) {
                const size_t length = readUtf8(rest).length;
                all.push_back(rest.substr(0, length));
                rest.remove_prefix(length);
            }
            return all;
        }();
        std::string s;
        // 0 to 11 characters, so empty texts are tried too.
        const int n = pick(12);
        for (int i = 0; i < n; ++i) s += chars[static_cast<size_t>(pick(static_cast<int>(chars.size())))];
        return s;
    }

    // One roll picks the action, and the first branch that fits wins, so the open windows shift
    // the odds. With roll 65 an open Form3 gets console input; without it the same roll falls
    // through to a key for Form1. While Form4 is visible, every roll from 35 up goes to it. Rolls
    // from 95 mostly issue no command, yet run counts them as events.
    void play() {
        Wusel& app = runner_->app();
        if (chance(5)) queueReply();
        const int roll = pick(100);
        if (roll < 35) {
            // Steps of 1 to 400 ms, and one time in ten up to 20000 ms, to reach what only happens
            // after a long wait.
            command("advance", {word(std::to_string(1 + pick(chance(10) ? 20000 : 400)))});
        } else if (app.Form4->Visible()) {
            command("keyup", {word("Form4"), word(chance(50) ? "27" : std::to_string(pick(256)))});
        } else if (app.Form3->Visible() && roll < 70) {
            playCheatConsole();
        } else if (app.Form2->Visible() && roll < 60) {
            const std::array actions = {"click Form2 Button1", "help Form2", "close Form2",
                                        "set Form2.PageControl1.ActivePage \"TabSheet1\""};
            runLine(actions[static_cast<size_t>(pick(static_cast<int>(actions.size())))]);
        } else if (app.Form5->Visible() && roll < 60) {
            runLine(chance(50) ? "click Form5 BitBtn1" : "close Form5");
        } else if (roll < 75) {
            static constexpr std::array keys = {37, 38, 39, 40, 32, 80, 45, 65};
            std::vector<Token> args = {word("Form1"),
                                       word(std::to_string(keys[static_cast<size_t>(pick(keys.size()))]))};
            if (chance(30)) args.push_back(word(kModifiers[static_cast<size_t>(pick(kModifiers.size()))]));
            command("keydown", std::move(args));
        } else if (roll < 85) {
            // Ending the program is rare, so that games get far.
            const int n = chance(3) ? static_cast<int>(kMenu.size()) : static_cast<int>(kMenu.size()) - 1;
            command("menu", {word(kMenu[static_cast<size_t>(pick(n))])});
        } else if (roll < 90) {
            command("click", {word("Form1"), word(chance(50) ? "Wuselix" : "Label3")});
        } else if (roll < 95) {
            command("keydown", {word("Form1"), word("45"), word("shift+alt+ctrl")});
        } else if (chance(5)) {
            command("close", {word(chance(80) ? "Form2" : "Form1")});
        }
    }

    void playCheatConsole() {
        Wusel& app = runner_->app();
        switch (pick(6)) {
        case 0: command("keyup", {word("Form3"), word("67"), word("shift+alt+ctrl")}); break;
        case 1: {
            const bool code = chance(70);
            std::string t = code ? kCodes[static_cast<size_t>(pick(kCodes.size()))] : randomText();
            // A level jump past the last level can push the counter on for good.
            if (t == kCodes[0] && app.Form1->level() >= 10) levelPushed_ = true;
            // The text is only set here; pressing Return or a button is a separate draw, so a code
            // may be overwritten or left standing before anything acts on it.
            command("set", {word("Form3.Edit1.Text"), text(t)});
            break;
        }
        case 2: command("keydown", {word("Form3"), word(chance(50) ? "13" : "27")}); break;
        case 3: command("click", {word("Form3"), word(chance(50) ? "Button1" : "Button2")}); break;
        case 4: command("focus", {word("Form3"), word(chance(50) ? "Button1" : "Edit1")}); break;
        default: command("close", {word("Form3")});
        }
    }

    // The line must hold one valid command: the parse error is not looked at and only the first
    // command is run.
    void runLine(const std::string& line) {
        script::TextSource in(line);
        std::optional<ScriptError> error;
        auto parsed = script::parseScript(in, error);
        command(parsed.front().verb, parsed.front().args);
    }

    // Counts and prints the finding without stopping the run, so one broken state can be reported
    // again after every later event.
    void violation(const std::string& what) {
        ++result_.violations;
        out_("INVARIANT t=" + std::to_string(runner_->app().scheduler.now()) + " after \"" + last_ +
             "\": " + what + "\n");
    }

    void checkInvariants() {
        // After the program has ended there is no game to judge; run starts the next one.
        if (!runner_->state().running) return;
        TForm1& game = *runner_->app().Form1;
        // The number is kept in Tag and shown in Caption, so with Tag 3 the caption has to read
        // Leben:3. A change to one without the other is caught here.
        if (game.Leben->Caption() != "Leben:" + std::to_string(game.Leben->Tag))
            violation("lives caption " + game.Leben->Caption() + " for " + std::to_string(game.Leben->Tag));
        if (game.Punkte->Caption() != "Punkte:" + std::to_string(game.Punkte->Tag))
            violation("score caption " + game.Punkte->Caption());
        // Once a jump was entered at level 10 or above, the range is not checked until the next
        // program run.
        if (!levelPushed_ && (game.level() < 0 || game.level() > 11))
            violation("level counter " + std::to_string(game.level()));
        if (game.Notiz1->Byte1 > 15) violation("animation row " + std::to_string(game.Notiz1->Byte1));
        // Only what follows the last brace has to be a number, so braces earlier in a record do no
        // harm: a}b}120 is judged by its 120.
        for (const auto& [key, record] : store_.read())
            if (!StrToInt(TextAfterLast(record, '}'))) violation("stored record " + key + " is damaged");
    }

    std::mt19937 random_;
    const std::vector<Command>& start_;  // run at the start of every program run
    ScoreStore& store_;
    TextRenderer& text_;
    const Print& out_;
    std::unique_ptr<Runner> runner_;
    MonkeyResult result_;
    int64_t elapsed_ = 0;  // virtual time of the program runs that have ended
    bool levelPushed_ = false;
    std::string last_;
};

}  // namespace

// A seed repeats its run only with the same start script and the same contents in store, which is
// neither emptied before nor after.
MonkeyResult runMonkey(uint32_t seed, int64_t durationMs, const std::vector<Command>& start,
                       ScoreStore& store, TextRenderer& text, const Print& out) {
    return Monkey(seed, start, store, text, out).run(durationMs);
}

}  // namespace wuselix::sim
