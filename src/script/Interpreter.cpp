/*
 * Runs the script language from one table whose rows pair a verb's check with its action. A script
 * first goes through checkAgainst, which tests each command against the paths and adds up the
 * virtual time asked for. After that, run looks the verb up again and calls its action, which
 * relies on the check and dereferences its arguments freely. Actions reach the program through the
 * venue, the paths and the reply queues, and failed expectations go to the judge. The run state
 * set by ended decides whether acting verbs still do anything.
 */
#include "script/Interpreter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "game/TForm1.h"
#include "script/Inputs.h"
#include "script/Quoting.h"
#include "script/SimHost.h"
#include "script/Tokens.h"
#include "support/GlyphTextRenderer.h"
#include "support/MemoryScoreStore.h"
#include "toolkit/Form.h"
#include "program/Wusel.h"

namespace wuselix::script {

namespace {

// Takes exactly six hex digits in either case. The parse has to end at the sixth character, so
// "12G456", which stops at the G, is refused instead of being read as 12.
std::optional<uint32_t> hexColour(const std::string& text) {
    if (text.size() != 6) return std::nullopt;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + 6, v, 16);
    if (ec != std::errc() || p != text.data() + 6) return std::nullopt;
    return v;
}

// The mask keeps the low 24 bits, so 0xFF00FF00 becomes "00FF00", and the result with its
// terminator fits the buffer. Expected and actual colours both pass through here, so the case of
// the digits in a script does not matter.
std::string hex6(uint32_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", v & 0xFFFFFF);
    return buf;
}

// A number of milliseconds a command may ask for.
std::optional<int64_t> duration(const Token& t) {
    // Both ends are allowed: 0 and 3600000 pass, -1 and 3600001 do not.
    auto ms = number(t);
    if (!ms || *ms < 0 || *ms > kMaxAdvanceMs) return std::nullopt;
    return ms;
}

// Replies: "after MS" at the given position, optional.
std::optional<int64_t> afterPart(const Command& c, size_t at) {
    // With at = 2, "reply message ok" has two arguments and gives 0, while "reply message ok after
    // 500" has four and gives 500. Three arguments, or another word in place of "after", give
    // nullopt.
    if (c.args.size() == at) return 0;
    if (c.args.size() != at + 2 || c.args[at].text != "after") return std::nullopt;
    return duration(c.args[at + 1]);
}

// The range is tested before the cast, so a huge number is refused and cannot wrap round to a
// plausible pixel. Negative values pass; the pixel action deals with points outside the surface.
std::optional<int32_t> coordinate(const Token& t) {
    auto n = number(t);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*n);
}

// The virtual time a checked command asks for.
int64_t timeAskedFor(const Command& c) {
    // The optionals are dereferenced without a test, so this may be called only for a command
    // whose own check found no problem.
    if (c.verb == "advance") return *number(c.args[0]);
    if (c.verb == "reply") return *afterPart(c, 2);
    return 0;
}

}  // namespace

// Check and Action are plain function pointers, so the lambdas in the table cannot capture
// anything: all they work on has to come in through their parameters.
struct Interpreter::Verb {
    using Check = std::string (*)(const Paths&, const Command&);
    using Action = void (*)(Interpreter&, const Command&);
    // Every part is required: a verb without its check or its action does not compile.
    Verb(std::string_view name, bool acts, bool ofRunner, Check check, Action action)
        : name(name), acts(acts), ofRunner(ofRunner), check(check), action(action) {}

    std::string_view name;
    bool acts;      // it acts on the program, so once the program has ended it does nothing
    bool ofRunner;  // a check of what only the headless runner keeps: logged boxes and sounds, pixels
    Check check;    // why the command is malformed, or empty; run before anything runs
    Action action;  // runs the checked command
};

Interpreter::Interpreter(Wusel& app, ScoreStore& store, Replies& replies, SimHost* host, Venue& venue,
                         Print out)
    : app_(app),
      replies_(replies),
      host_(host),
      venue_(venue),
      paths_(app, store, state_, host),
      judge_(std::move(out)) {}

// The table is built once, on the first call, and shared by all interpreters. The helpers are
// static so that the captureless lambdas in the rows can use them.
const std::vector<Interpreter::Verb>& Interpreter::verbs() {
    using P = const Paths&;
    using C = const Command&;
    using I = Interpreter&;
    // The window named by argument i, or null.
    static constexpr auto formAt = [](P p, C c, size_t i) -> Form* {
        return i < c.args.size() ? p.app().form(c.args[i].text) : nullptr;
    };
    // Why argument i is no path this run can answer, or empty.
    static constexpr auto pathProblem = [](P p, C c, size_t i, const std::string& otherwise) -> std::string {
        // The path is really read, so it must answer in the program as it stands at check time.
        // One that stops answering before its command runs is caught by valueAt.
        if (i < c.args.size() && p.get(c.args[i].text)) return "";
        if (i < c.args.size() && Paths::ofHost(c.args[i].text))
            return shortened(c.args[i].text) + " is known to wuselix-sim only";
        return otherwise;
    };
    static constexpr auto checkKey = [](P p, C c) -> std::string {
        const auto& a = c.args;
        if ((a.size() != 2 && a.size() != 3) || !formAt(p, c, 0)) return c.verb + " FORM CODE [MODS]";
        auto code = number(a[1]);
        // The limit of 0xFFFF is what lets applyAction cast the code to 16 bits without losing
        // anything.
        if (!code || *code < 0 || *code > 0xFFFF) return "bad key code " + shortened(a[1].text);
        if (a.size() == 3 && !modifiers(a[2].text)) return "bad modifiers " + shortened(a[2].text);
        return "";
    };
    static constexpr auto checkControl = [](P p, C c) -> std::string {
        if (c.args.size() != 2 || !formAt(p, c, 0)) return c.verb + " FORM NAME";
        // A dynamic_cast of null is null, so a missing name and a component that is no control are
        // refused alike. The reference casts in applyAction depend on this.
        return dynamic_cast<Control*>(formAt(p, c, 0)->find(c.args[1].text))
            ? ""
            : "no control " + shortened(c.args[1].text);
    };
    static constexpr auto checkForm = [](P p, C c) -> std::string {
        return c.args.size() == 1 && formAt(p, c, 0) ? "" : c.verb + " FORM";
    };
    static constexpr auto checkPath = [](P p, C c) -> std::string {
        // Shared by set and expect, so a path has to be readable before it may be written. An
        // absent store entry still passes, because it reads as "none".
        return c.args.size() == 2 ? pathProblem(p, c, 0, "bad path or value") : "bad path or value";
    };
    static constexpr auto checkText = [](P, C c) -> std::string {
        return c.args.size() == 1 && c.args[0].quoted ? "" : c.verb + " \"TEXT\"";
    };
    static constexpr auto checkNothing = [](P, C c) -> std::string {
        return c.args.empty() ? "" : c.verb + " takes no arguments";
    };
    // What a user does is run the same way by the runner and in a replay.
    static constexpr auto act = [](I r, C c) { r.venue_.perform([&] { applyAction(r.app_, c); }); };
    // The value at a path the check found; a path that names nothing by now fails.
    static constexpr auto valueAt = [](I r, C c) -> std::optional<std::string> {
        if (auto v = r.paths_.get(c.args[0].text)) return formatValue(*v);
        r.judge_.fail(c.line, shortened(c.args[0].text) + " names nothing");
        return std::nullopt;
    };

    // The first flag of a row is acts, the second ofRunner. Replies, set, print, snapshot and the
    // expectations do not count as acting, so they still run after the program has ended.
    static const std::vector<Verb> table = {
        {"advance", true, false,
         [](P, C c) -> std::string {
             return c.args.size() == 1 && duration(c.args[0])
                 ? ""
                 : "advance MS, from 0 to " + std::to_string(kMaxAdvanceMs);
         },
         [](I r, C c) { r.venue_.advance(*number(c.args[0])); }},
        {"keydown", true, false, checkKey, act},
        {"keyup", true, false, checkKey, act},
        {"click", true, false, checkControl, act},
        {"focus", true, false, checkControl, act},
        {"menu", true, false,
         [](P p, C c) -> std::string {
             if (c.args.size() != 1) return "menu NAME";
             return dynamic_cast<MenuItem*>(p.app().Form1->find(c.args[0].text))
                 ? ""
                 : "no menu item " + shortened(c.args[0].text);
         },
         act},
        {"close", true, false, checkForm, act},
        {"help", true, false, checkForm, act},
        {"call", true, false,
         [](P p, C c) -> std::string {
             const auto& a = c.args;
             if (a.empty() || a.size() > 2) return "call FORM.HANDLER [STRING]";
             const size_t dot = a[0].text.find('.');
             // Without a dot there is no form to ask, and the null form leads to the same message
             // as an unknown handler.
             Form* f = dot == std::string::npos ? nullptr : p.app().form(a[0].text.substr(0, dot));
             if (!f || !f->handlers().contains(std::string_view(a[0].text).substr(dot + 1)))
                 return "no handler " + shortened(a[0].text);
             return "";
         },
         act},
        {"reply", false, false,
         [](P, C c) -> std::string {
             const auto& a = c.args;
             if (a.size() < 2) return "reply KIND ANSWER [after MS]";
             // For input, a quoted answer is text to enter and a bare cancel dismisses the box, so
             // "cancel" in quotes enters that word.
             const bool ok = (a[0].text == "message" && a[1].text == "ok") ||
                 (a[0].text == "confirm" && (a[1].text == "yes" || a[1].text == "no")) ||
                 (a[0].text == "input" && (a[1].quoted || a[1].text == "cancel"));
             if (!ok) return "bad reply";
             return afterPart(c, 2) ? "" : "bad reply: after MS, from 0 to " + std::to_string(kMaxAdvanceMs);
         },
         [](I r, C c) {
             const auto& a = c.args;
             Reply reply;
             reply.after = *afterPart(c, 2);
             if (a[0].text == "message") {
                 r.replies_.messageReplies.push_back(reply);
             } else if (a[0].text == "confirm") {
                 reply.yes = a[1].text == "yes";
                 r.replies_.confirmReplies.push_back(reply);
             } else {
                 // For a bare cancel the text stays nullopt, which is how the reply tells a
                 // cancelled box from one answered with an empty string.
                 if (a[1].quoted) reply.text = a[1].text;
                 r.replies_.inputReplies.push_back(reply);
             }
         }},
        {"set", false, false, checkPath,
         [](I r, C c) {
             bool written = false;
             // The lambda writes to a local of this frame and written is read straight afterwards,
             // so perform has to have run it by the time it returns.
             r.venue_.perform([&] { written = r.paths_.set(c.args[0].text, valueOf(c.args[1])); });
             if (!written) r.judge_.fail(c.line, "cannot set " + shortened(c.args[0].text));
         }},
        {"expect", false, false, checkPath,
         [](I r, C c) {
             // Both sides go through formatValue and are compared as text, so the script's value
             // and the program's are written in the same form.
             if (auto actual = valueAt(r, c))
                 r.judge_.expect(c.line, c.args[0].text, *actual, formatValue(valueOf(c.args[1])));
         }},
        {"print", false, false,
         [](P p, C c) -> std::string {
             return c.args.size() == 1 ? pathProblem(p, c, 0, "bad path") : "bad path";
         },
         [](I r, C c) {
             if (auto value = valueAt(r, c)) r.judge_.out()(c.args[0].text + " = " + *value + "\n");
         }},
        {"expect-message", false, true, checkText, [](I r, C c) { r.expectLogged(c, true); }},
        {"expect-sound", false, true, checkText, [](I r, C c) { r.expectLogged(c, false); }},
        {"expect-no-message", false, true, checkNothing, [](I r, C c) { r.expectNoneLogged(c, true); }},
        {"expect-no-sound", false, true, checkNothing, [](I r, C c) { r.expectNoneLogged(c, false); }},
        {"expect-pixel", false, true,
         [](P p, C c) -> std::string {
             const auto& a = c.args;
             // The surface must exist already at check time, since the action dereferences it.
             if (a.size() != 4 || !formAt(p, c, 0) || !formAt(p, c, 0)->surface())
                 return "expect-pixel FORM X Y RRGGBB";
             return coordinate(a[1]) && coordinate(a[2]) && hexColour(a[3].text) ? "" : "bad pixel";
         },
         [](I r, C c) {
             const auto& a = c.args;
             const Surface& s = *r.app_.form(a[0].text)->surface();
             const int32_t x = *coordinate(a[1]), y = *coordinate(a[2]);
             // The bounds are tested before the pixel is read. "outside" can never equal six hex
             // digits, so a point off the surface makes the expectation fail.
             const std::string actual =
                 s.bounds().contains(x, y) ? hex6(s.pixel(x, y)) : std::string("outside");
             r.judge_.expect(c.line, "pixel " + a[1].text + "," + a[2].text, actual,
                             hex6(*hexColour(a[3].text)));
         }},
        {"snapshot", false, false,
         [](P p, C c) -> std::string {
             return c.args.size() == 2 && formAt(p, c, 0) ? "" : "snapshot FORM FILE";
         },
         [](I r, C c) {
             if (!r.venue_.snapshot(*r.app_.form(c.args[0].text), c.args[1].text))
                 r.judge_.fail(c.line, "cannot write " + shortened(c.args[1].text));
         }},
    };
    return table;
}

const Interpreter::Verb* Interpreter::verb(std::string_view name) {
    // The pointer returned stays valid for the rest of the program, because it leads into the
    // static table. An unknown name gives null, which only checkAgainst tests for.
    for (const Verb& v : verbs())
        if (v.name == name) return &v;
    return nullptr;
}

std::optional<ScriptError> Interpreter::checkAgainst(const std::vector<Command>& script, const Paths& paths) {
    int64_t asked = 0;
    for (const Command& c : script) {
        const Verb* v = verb(c.verb);
        std::string problem = v ? v->check(paths, c) : "unknown command " + shortened(c.verb);
        // Time is added only once the command has proved well formed. Twenty-four advances of
        // 3600000 ms reach the limit of 86400000 exactly and pass; one more millisecond is
        // refused. The sum cannot overflow, as the loop stops at the first excess.
        if (problem.empty() && (asked += timeAskedFor(c)) > kMaxScriptMs)
            problem = "the script asks for more than " + std::to_string(kMaxScriptMs) + " ms of virtual time";
        // cutEnd travels with the error so that forgiveCutEnd can tell a broken last line without
        // a line end from a real mistake.
        if (!problem.empty()) return ScriptError{c.line, std::move(problem), c.cutEnd};
    }
    return std::nullopt;
}

std::optional<ScriptError> Interpreter::check(const std::vector<Command>& script) const {
    return checkAgainst(script, paths_);
}

// Builds and starts a throwaway program, so that forms and paths answer as after a normal start
// while the caller's program and scores stay untouched. That program itself has a host in both
// cases; withHost only decides whether the paths may see it. The host, store and renderer are
// declared before the program that refers to them, so they outlive it.
std::optional<ScriptError> Interpreter::checkApart(const std::vector<Command>& script, bool withHost) {
    SimHost host;
    MemoryScoreStore store;
    GlyphTextRenderer text;
    Wusel app(host, store, text);
    app.run();
    const RunState state;
    return checkAgainst(script, Paths(app, store, state, withHost ? &host : nullptr));
}

// The command must have been checked, since the verb is dereferenced untested. A skipped command
// is no failure and prints nothing. The host test also protects expectLogged and expectNoneLogged,
// which use host_ directly.
void Interpreter::run(const Command& c) {
    const Verb& v = *verb(c.verb);
    if ((v.acts && !state_.running) || (v.ofRunner && !host_)) return;
    v.action(*this, c);
}

void Interpreter::ended(int exitCode) {
    state_.running = false;
    state_.exitCode = exitCode;
}

size_t Interpreter::runnerChecks(const std::vector<Command>& script) {
    // Each verb is dereferenced, so the script has to be checked before it is counted.
    return static_cast<size_t>(
        std::count_if(script.begin(), script.end(), [](const Command& c) { return verb(c.verb)->ofRunner; }));
}

// Uses up the oldest unchecked entry even when its text differs, so one wrong message costs one
// FAIL and the next expectation looks at the following entry. With nothing left, the count stays
// put and "(none)" is compared.
void Interpreter::expectLogged(const Command& c, bool box) {
    auto& log = box ? host_->boxes : host_->sounds;
    size_t& checked = box ? host_->boxesChecked : host_->soundsChecked;
    const std::string actual = checked < log.size() ? log[checked++] : "(none)";
    judge_.expect(c.line, box ? "message" : "sound", "\"" + actual + "\"", "\"" + c.args[0].text + "\"");
}

// Nothing is reported when all entries have been checked. Otherwise the oldest leftover is named
// and all of them count as checked, so they are not reported again: with three logged and one
// checked, the second is named and the count becomes 3.
void Interpreter::expectNoneLogged(const Command& c, bool box) {
    auto& log = box ? host_->boxes : host_->sounds;
    size_t& checked = box ? host_->boxesChecked : host_->soundsChecked;
    if (checked >= log.size()) return;
    const std::string actual = "\"" + log[checked] + "\"";
    checked = log.size();
    judge_.expect(c.line, box ? "unchecked message" : "unchecked sound", actual, "(none)");
}

}  // namespace wuselix::script
