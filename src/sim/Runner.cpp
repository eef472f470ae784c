#include "sim/Runner.h"

#include <charconv>
#include <fstream>
#include <ostream>

#include "game/TForm1.h"
#include "sim/Inputs.h"
#include "sim/Tokens.h"
#include "toolkit/Form.h"
#include "windows/Wusel.h"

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

// Replies: "after MS" at the given position, optional.
std::optional<int64_t> afterPart(const Command& c, size_t at) {
    if (c.args.size() == at) return 0;
    if (c.args.size() != at + 2 || c.args[at].text != "after") return std::nullopt;
    auto ms = number(c.args[at + 1]);
    if (!ms || *ms < 0) return std::nullopt;
    return ms;
}

}  // namespace

Runner::Runner(ScoreStore& store, TextRenderer& text, std::ostream& out)
    : store_(store), out_(out), app_(std::make_unique<Wusel>(host_, store, text)),
      paths_(*app_, store, state_) {
    host_.clock = &app_->scheduler;
    app_->run();
    app_->repaintAll();
}

Runner::~Runner() = default;

std::string Runner::problem(const Command& c) const {
    const auto& a = c.args;
    auto formAt = [&](size_t i) { return i < a.size() ? app_->form(a[i].text) : nullptr; };
    auto pathOk = [&](size_t i) { return i < a.size() && paths_.get(a[i].text).has_value(); };
    const std::string& v = c.verb;
    if (v == "advance") return a.size() == 1 && number(a[0]) && *number(a[0]) >= 0 ? "" : "advance MS";
    if (v == "keydown" || v == "keyup") {
        if ((a.size() != 2 && a.size() != 3) || !formAt(0)) return v + " FORM CODE [MODS]";
        auto code = number(a[1]);
        if (!code || *code < 0 || *code > 0xFFFF) return "bad key code " + a[1].text;
        if (a.size() == 3 && !modifiers(a[2].text)) return "bad modifiers " + a[2].text;
        return "";
    }
    if (v == "click" || v == "focus") {
        if (a.size() != 2 || !formAt(0)) return v + " FORM NAME";
        return dynamic_cast<Control*>(formAt(0)->find(a[1].text)) ? "" : "no control " + a[1].text;
    }
    if (v == "menu") {
        if (a.size() != 1) return "menu NAME";
        return dynamic_cast<MenuItem*>(app_->Form1->find(a[0].text)) ? "" : "no menu item " + a[0].text;
    }
    if (v == "close" || v == "help") return a.size() == 1 && formAt(0) ? "" : v + " FORM";
    if (v == "call") {
        if (a.empty() || a.size() > 2) return "call FORM.HANDLER [STRING]";
        const size_t dot = a[0].text.find('.');
        Form* f = dot == std::string::npos ? nullptr : app_->form(a[0].text.substr(0, dot));
        if (!f || !f->handlers().contains(std::string_view(a[0].text).substr(dot + 1)))
            return "no handler " + a[0].text;
        return "";
    }
    if (v == "reply") {
        if (a.size() < 2) return "reply KIND ANSWER [after MS]";
        const bool ok = (a[0].text == "message" && a[1].text == "ok") ||
                        (a[0].text == "confirm" && (a[1].text == "yes" || a[1].text == "no")) ||
                        (a[0].text == "input" && (a[1].quoted || a[1].text == "cancel"));
        return ok && afterPart(c, 2) ? "" : "bad reply";
    }
    if (v == "set" || v == "expect") return a.size() == 2 && pathOk(0) ? "" : "bad path or value";
    if (v == "print") return a.size() == 1 && pathOk(0) ? "" : "bad path";
    if (v == "expect-message" || v == "expect-sound")
        return a.size() == 1 && a[0].quoted ? "" : v + " \"TEXT\"";
    if (v == "expect-no-message" || v == "expect-no-sound") return a.empty() ? "" : v;
    if (v == "expect-pixel") {
        if (a.size() != 4 || !formAt(0) || !formAt(0)->surface()) return "expect-pixel FORM X Y RRGGBB";
        return number(a[1]) && number(a[2]) && hexColour(a[3].text) ? "" : "bad pixel";
    }
    if (v == "snapshot") return a.size() == 2 && formAt(0) && formAt(0)->surface() ? "" : "snapshot FORM FILE";
    return "unknown command " + v;
}

std::optional<ScriptError> Runner::check(const std::vector<Command>& script) const {
    for (const Command& c : script)
        if (std::string p = problem(c); !p.empty()) return ScriptError{c.line, p};
    return std::nullopt;
}

bool Runner::expect(const Command& c, const std::string& what, const std::string& actual,
                    const std::string& expected) {
    if (actual == expected) return true;
    out_ << "FAIL line " << c.line << ": " << what << " is " << actual << ", expected " << expected
         << "\n";
    return false;
}

int Runner::run(const std::vector<Command>& script) {
    int failures = 0;
    for (const Command& c : script) {
        if (trace) out_ << "[" << app_->scheduler.now() << "] " << c.verb << "\n";
        try {
            if (!execute(c)) ++failures;
            if (state_.running) app_->repaintAll();
        } catch (const ProgramEnded& e) {
            state_.running = false;
            state_.exitCode = e.exitCode;
        }
    }
    return failures;
}

bool Runner::execute(const Command& c) {
    const auto& a = c.args;
    const std::string& v = c.verb;
    // Once the program has ended only the checks still mean something.
    if ((v == "advance" || isAction(v)) && !state_.running) return true;
    auto formAt = [&](size_t i) { return app_->form(a[i].text); };

    if (v == "advance") {
        app_->scheduler.advanceTo(app_->scheduler.now() + *number(a[0]));
    } else if (isAction(v)) {
        applyAction(*app_, c);
    } else if (v == "reply") {
        Reply r;
        r.after = *afterPart(c, 2);
        if (a[0].text == "message") {
            host_.messageReplies.push_back(r);
        } else if (a[0].text == "confirm") {
            r.yes = a[1].text == "yes";
            host_.confirmReplies.push_back(r);
        } else {
            if (a[1].quoted) r.text = a[1].text;
            host_.inputReplies.push_back(r);
        }
    } else if (v == "set") {
        if (!paths_.set(a[0].text, valueOf(a[1]))) {
            out_ << "FAIL line " << c.line << ": cannot set " << a[0].text << "\n";
            return false;
        }
    } else if (v == "expect") {
        return expect(c, a[0].text, formatValue(*paths_.get(a[0].text)), formatValue(valueOf(a[1])));
    } else if (v == "print") {
        out_ << a[0].text << " = " << formatValue(*paths_.get(a[0].text)) << "\n";
    } else if (v == "expect-message" || v == "expect-sound") {
        const bool box = v == "expect-message";
        auto& log = box ? host_.boxes : host_.sounds;
        size_t& checked = box ? host_.boxesChecked : host_.soundsChecked;
        const std::string actual = checked < log.size() ? log[checked++] : "(none)";
        return expect(c, box ? "message" : "sound", "\"" + actual + "\"", "\"" + a[0].text + "\"");
    } else if (v == "expect-no-message" || v == "expect-no-sound") {
        const bool box = v == "expect-no-message";
        auto& log = box ? host_.boxes : host_.sounds;
        size_t& checked = box ? host_.boxesChecked : host_.soundsChecked;
        if (checked >= log.size()) return true;
        const std::string actual = "\"" + log[checked] + "\"";
        checked = log.size();
        return expect(c, box ? "unchecked message" : "unchecked sound", actual, "(none)");
    } else if (v == "expect-pixel") {
        const Surface& s = *formAt(0)->surface();
        const auto x = static_cast<int32_t>(*number(a[1])), y = static_cast<int32_t>(*number(a[2]));
        const std::string actual =
            s.bounds().contains(x, y) ? hex6(s.pixel(x, y)) : std::string("outside");
        return expect(c, "pixel " + a[1].text + "," + a[2].text, actual, hex6(*hexColour(a[3].text)));
    } else if (v == "snapshot") {
        const Surface& s = *formAt(0)->surface();
        std::ofstream f(a[1].text, std::ios::binary);
        f << "P6\n" << s.width() << " " << s.height() << "\n255\n";
        for (int32_t y = 0; y < s.height(); ++y)
            for (int32_t x = 0; x < s.width(); ++x) {
                const Pixel p = s.pixel(x, y);
                const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                                     static_cast<char>(p)};
                f.write(rgb, 3);
            }
        if (!f) {
            out_ << "FAIL line " << c.line << ": cannot write " << a[1].text << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace wuselix::sim
