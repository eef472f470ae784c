#include "sim/Runner.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "game/TForm1.h"
#include "sim/Inputs.h"
#include "sim/Tokens.h"
#include "toolkit/Form.h"
#include "toolkit/SideScene.h"
#include "program/Wusel.h"

namespace wuselix::sim {

namespace {

std::optional<uint32_t> hexColour(const std::string& text) {
    if (text.size() != 6) return std::nullopt;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + 6, v, 16);
    if (ec != std::errc() || p != text.data() + 6) return std::nullopt;
    return v;
}

std::string hex6(uint32_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", v & 0xFFFFFF);
    return buf;
}

// A number of milliseconds a command may ask for.
std::optional<int64_t> duration(const Token& t) {
    auto ms = number(t);
    if (!ms || *ms < 0 || *ms > kMaxAdvanceMs) return std::nullopt;
    return ms;
}

// Replies: "after MS" at the given position, optional.
std::optional<int64_t> afterPart(const Command& c, size_t at) {
    if (c.args.size() == at) return 0;
    if (c.args.size() != at + 2 || c.args[at].text != "after") return std::nullopt;
    return duration(c.args[at + 1]);
}

std::optional<int32_t> coordinate(const Token& t) {
    auto n = number(t);
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*n);
}

// Writes s as a binary PPM picture; false when the file cannot be written whole.
bool writePpm(const std::string& path, const Surface& s) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) return false;
    std::fprintf(f.get(), "P6\n%d %d\n255\n", static_cast<int>(s.width()), static_cast<int>(s.height()));
    std::vector<char> rgb;
    rgb.reserve(static_cast<size_t>(s.width()) * 3);
    for (int32_t y = 0; y < s.height(); ++y) {
        rgb.clear();
        for (int32_t x = 0; x < s.width(); ++x) {
            const Pixel p = s.pixel(x, y);
            rgb.insert(rgb.end(), {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)});
        }
        std::fwrite(rgb.data(), 1, rgb.size(), f.get());
    }
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}

}  // namespace

struct Runner::Verb {
    using Check = std::string (*)(const Runner&, const Command&);
    using Action = bool (*)(Runner&, const Command&);
    // Every part is required: a verb without its check or its action does not compile.
    Verb(std::string_view name, bool acts, Check check, Action action)
        : name(name), acts(acts), check(check), action(action) {}

    std::string_view name;
    bool acts;  // it acts on the program, so once the program has ended it does nothing
    Check check;    // why the command is malformed, or empty; run before anything runs
    Action action;  // runs the checked command; false when an expectation failed
};

Runner::Runner(ScoreStore& store, TextRenderer& text, Print out)
    : out_(std::move(out)), app_(std::make_unique<Wusel>(host_, store, text)),
      paths_(*app_, store, state_, &host_) {
    host_.clock = &app_->scheduler;
    app_->run();
    app_->repaintAll();
}

Runner::~Runner() = default;

const std::vector<Runner::Verb>& Runner::verbs() {
    using R = const Runner&;
    using C = const Command&;
    // The window named by argument i, or null.
    static constexpr auto formAt = [](R r, C c, size_t i) -> Form* {
        return i < c.args.size() ? r.app_->form(c.args[i].text) : nullptr;
    };
    static constexpr auto pathOk = [](R r, C c, size_t i) {
        return i < c.args.size() && r.paths_.get(c.args[i].text).has_value();
    };
    static constexpr auto checkKey = [](R r, C c) -> std::string {
        const auto& a = c.args;
        if ((a.size() != 2 && a.size() != 3) || !formAt(r, c, 0)) return c.verb + " FORM CODE [MODS]";
        auto code = number(a[1]);
        if (!code || *code < 0 || *code > 0xFFFF) return "bad key code " + shortened(a[1].text);
        if (a.size() == 3 && !modifiers(a[2].text)) return "bad modifiers " + shortened(a[2].text);
        return "";
    };
    static constexpr auto checkControl = [](R r, C c) -> std::string {
        if (c.args.size() != 2 || !formAt(r, c, 0)) return c.verb + " FORM NAME";
        return dynamic_cast<Control*>(formAt(r, c, 0)->find(c.args[1].text))
                   ? ""
                   : "no control " + shortened(c.args[1].text);
    };
    static constexpr auto checkForm = [](R r, C c) -> std::string {
        return c.args.size() == 1 && formAt(r, c, 0) ? "" : c.verb + " FORM";
    };
    static constexpr auto checkPath = [](R r, C c) -> std::string {
        return c.args.size() == 2 && pathOk(r, c, 0) ? "" : "bad path or value";
    };
    static constexpr auto checkText = [](R, C c) -> std::string {
        return c.args.size() == 1 && c.args[0].quoted ? "" : c.verb + " \"TEXT\"";
    };
    static constexpr auto checkNothing = [](R, C c) -> std::string {
        return c.args.empty() ? "" : c.verb + " takes no arguments";
    };
    // What a user does is run the same way here and in a replay on the desktop.
    static constexpr auto act = [](Runner& r, C c) {
        applyAction(*r.app_, c);
        return true;
    };

    static const std::vector<Verb> table = {
        {"advance", true,
         [](R, C c) -> std::string {
             return c.args.size() == 1 && duration(c.args[0])
                        ? ""
                        : "advance MS, from 0 to " + std::to_string(kMaxAdvanceMs);
         },
         [](Runner& r, C c) {
             r.app_->scheduler.advanceTo(r.app_->scheduler.now() + *number(c.args[0]));
             return true;
         }},
        {"keydown", true, checkKey, act},
        {"keyup", true, checkKey, act},
        {"click", true, checkControl, act},
        {"focus", true, checkControl, act},
        {"menu", true,
         [](R r, C c) -> std::string {
             if (c.args.size() != 1) return "menu NAME";
             return dynamic_cast<MenuItem*>(r.app_->Form1->find(c.args[0].text))
                        ? ""
                        : "no menu item " + shortened(c.args[0].text);
         },
         act},
        {"close", true, checkForm, act},
        {"help", true, checkForm, act},
        {"call", true,
         [](R r, C c) -> std::string {
             const auto& a = c.args;
             if (a.empty() || a.size() > 2) return "call FORM.HANDLER [STRING]";
             const size_t dot = a[0].text.find('.');
             Form* f = dot == std::string::npos ? nullptr : r.app_->form(a[0].text.substr(0, dot));
             if (!f || !f->handlers().contains(std::string_view(a[0].text).substr(dot + 1)))
                 return "no handler " + shortened(a[0].text);
             return "";
         },
         act},
        {"reply", false,
         [](R, C c) -> std::string {
             const auto& a = c.args;
             if (a.size() < 2) return "reply KIND ANSWER [after MS]";
             const bool ok = (a[0].text == "message" && a[1].text == "ok") ||
                             (a[0].text == "confirm" && (a[1].text == "yes" || a[1].text == "no")) ||
                             (a[0].text == "input" && (a[1].quoted || a[1].text == "cancel"));
             if (!ok) return "bad reply";
             return afterPart(c, 2) ? "" : "bad reply: after MS, from 0 to " + std::to_string(kMaxAdvanceMs);
         },
         [](Runner& r, C c) {
             const auto& a = c.args;
             Reply reply;
             reply.after = *afterPart(c, 2);
             if (a[0].text == "message") {
                 r.host_.messageReplies.push_back(reply);
             } else if (a[0].text == "confirm") {
                 reply.yes = a[1].text == "yes";
                 r.host_.confirmReplies.push_back(reply);
             } else {
                 if (a[1].quoted) reply.text = a[1].text;
                 r.host_.inputReplies.push_back(reply);
             }
             return true;
         }},
        {"set", false, checkPath,
         [](Runner& r, C c) {
             return r.paths_.set(c.args[0].text, valueOf(c.args[1])) ||
                    r.fail(c, "cannot set " + shortened(c.args[0].text));
         }},
        {"expect", false, checkPath,
         [](Runner& r, C c) {
             return r.expect(c, c.args[0].text, formatValue(*r.paths_.get(c.args[0].text)),
                             formatValue(valueOf(c.args[1])));
         }},
        {"print", false,
         [](R r, C c) -> std::string { return c.args.size() == 1 && pathOk(r, c, 0) ? "" : "bad path"; },
         [](Runner& r, C c) {
             r.out_(c.args[0].text + " = " + formatValue(*r.paths_.get(c.args[0].text)) + "\n");
             return true;
         }},
        {"expect-message", false, checkText, [](Runner& r, C c) { return r.expectLogged(c, true); }},
        {"expect-sound", false, checkText, [](Runner& r, C c) { return r.expectLogged(c, false); }},
        {"expect-no-message", false, checkNothing,
         [](Runner& r, C c) { return r.expectNoneLogged(c, true); }},
        {"expect-no-sound", false, checkNothing,
         [](Runner& r, C c) { return r.expectNoneLogged(c, false); }},
        {"expect-pixel", false,
         [](R r, C c) -> std::string {
             const auto& a = c.args;
             if (a.size() != 4 || !formAt(r, c, 0) || !formAt(r, c, 0)->surface())
                 return "expect-pixel FORM X Y RRGGBB";
             return coordinate(a[1]) && coordinate(a[2]) && hexColour(a[3].text) ? "" : "bad pixel";
         },
         [](Runner& r, C c) {
             const auto& a = c.args;
             const Surface& s = *r.app_->form(a[0].text)->surface();
             const int32_t x = *coordinate(a[1]), y = *coordinate(a[2]);
             const std::string actual =
                 s.bounds().contains(x, y) ? hex6(s.pixel(x, y)) : std::string("outside");
             return r.expect(c, "pixel " + a[1].text + "," + a[2].text, actual, hex6(*hexColour(a[3].text)));
         }},
        {"snapshot", false,
         [](R r, C c) -> std::string {
             return c.args.size() == 2 && formAt(r, c, 0) ? "" : "snapshot FORM FILE";
         },
         [](Runner& r, C c) {
             // A side window has no surface: its snapshot is what the core draws of it.
             Form& form = *r.app_->form(c.args[0].text);
             return writePpm(c.args[1].text, form.surface() ? *form.surface() : sideScene(form)) ||
                    r.fail(c, "cannot write " + shortened(c.args[1].text));
         }},
    };
    return table;
}

const Runner::Verb* Runner::verb(std::string_view name) {
    for (const Verb& v : verbs())
        if (v.name == name) return &v;
    return nullptr;
}

std::optional<ScriptError> Runner::check(const std::vector<Command>& script) const {
    for (const Command& c : script) {
        const Verb* v = verb(c.verb);
        std::string problem = v ? v->check(*this, c) : "unknown command " + shortened(c.verb);
        if (!problem.empty()) return ScriptError{c.line, std::move(problem), c.cutEnd};
    }
    return std::nullopt;
}

bool Runner::fail(const Command& c, const std::string& what) {
    out_("FAIL line " + std::to_string(c.line) + ": " + what + "\n");
    return false;
}

bool Runner::expect(const Command& c, const std::string& what, const std::string& actual,
                    const std::string& expected) {
    return actual == expected ||
           fail(c, shortened(what) + " is " + actual + ", expected " + shortened(expected));
}

bool Runner::expectLogged(const Command& c, bool box) {
    auto& log = box ? host_.boxes : host_.sounds;
    size_t& checked = box ? host_.boxesChecked : host_.soundsChecked;
    const std::string actual = checked < log.size() ? log[checked++] : "(none)";
    return expect(c, box ? "message" : "sound", "\"" + actual + "\"", "\"" + c.args[0].text + "\"");
}

bool Runner::expectNoneLogged(const Command& c, bool box) {
    auto& log = box ? host_.boxes : host_.sounds;
    size_t& checked = box ? host_.boxesChecked : host_.soundsChecked;
    if (checked >= log.size()) return true;
    const std::string actual = "\"" + log[checked] + "\"";
    checked = log.size();
    return expect(c, box ? "unchecked message" : "unchecked sound", actual, "(none)");
}

int Runner::run(const std::vector<Command>& script) {
    int failures = 0;
    for (const Command& c : script) {
        if (trace) out_("[" + std::to_string(app_->scheduler.now()) + "] " + c.verb + "\n");
        const Verb& v = *verb(c.verb);
        if (v.acts && !state_.running) continue;  // once ended, only the checks mean something
        try {
            if (!v.action(*this, c)) ++failures;
            if (state_.running) app_->repaintAll();
        } catch (const ProgramEnded& e) {
            state_.running = false;
            state_.exitCode = e.exitCode;
        }
    }
    return failures;
}

}  // namespace wuselix::sim
