// wuselix-sim: runs the whole program headless on virtual time, driven by scripts,
// or played by the monkey for soak runs.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "sim/Monkey.h"
#include "sim/Runner.h"
#ifdef WUSELIX_SETTINGS_STORE
#include "store/SettingsScoreStore.h"
#endif
#include "support/MemoryScoreStore.h"
#include "support/GlyphTextRenderer.h"

using namespace wuselix;

namespace {

int usage() {
    std::cerr << "usage: wuselix-sim [--store FILE] [--trace] [SCRIPT ...]\n"
                 "       wuselix-sim [--store FILE] --monkey SEED --duration MS [SCRIPT ...]\n";
    return 2;
}

std::optional<int64_t> numberArg(const char* s) {
    int64_t v = 0;
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

// No store for a file in a build without the settings store (the browser's runner).
std::unique_ptr<ScoreStore> makeStore(const std::string& path) {
    if (path.empty()) return std::make_unique<MemoryScoreStore>();
#ifdef WUSELIX_SETTINGS_STORE
    return std::make_unique<SettingsScoreStore>(path);
#else
    return nullptr;
#endif
}

// Reads one script; a malformed line or a failed read makes it an unusable script.
bool readScript(std::istream& in, const std::string& name, std::vector<std::vector<sim::Command>>& into) {
    std::optional<sim::ScriptError> error;
    into.push_back(sim::parseScript(in, error));
    // A whole read ends at the end of the input. Standard input reads through C's stdin,
    // which keeps its read errors to itself.
    if (!error && (!in.eof() || in.bad() || (&in == &std::cin && std::ferror(stdin))))
        error = sim::ScriptError{0, "cannot read " + sim::shortened(name)};
    if (error) std::cout << "ERROR line " << error->line << ": " << error->reason << "\n";
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::string storePath;
    bool trace = false;
    std::optional<int64_t> monkeySeed, duration;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--store" && hasValue) storePath = argv[++i];
        else if (arg == "--trace") trace = true;
        else if (arg == "--monkey" && hasValue) monkeySeed = numberArg(argv[++i]);
        else if (arg == "--duration" && hasValue) duration = numberArg(argv[++i]);
        else if (arg.rfind("--", 0) == 0) return usage();
        else scripts.push_back(arg);
        if ((arg == "--monkey" && !monkeySeed) || (arg == "--duration" && !duration)) return usage();
    }
    GlyphTextRenderer text;
    const std::unique_ptr<ScoreStore> store = makeStore(storePath);
    if (!store) {
        std::cerr << "wuselix-sim: this build keeps no highscore file\n";
        return 2;
    }

    if (monkeySeed && (!duration || *duration <= 0)) return usage();

    // Every script is read and checked before anything runs. The monkey reads none from
    // standard input; its scripts set up the state every program run starts from.
    std::vector<std::vector<sim::Command>> parsed;
    if (scripts.empty() && !monkeySeed && !readScript(std::cin, "standard input", parsed)) return 2;
    for (const std::string& path : scripts) {
        std::ifstream in(path);
        if (!readScript(in, path, parsed)) return 2;
    }

    if (monkeySeed) {
        std::vector<sim::Command> start;
        for (const auto& script : parsed) start.insert(start.end(), script.begin(), script.end());
        const auto seed = static_cast<uint32_t>(*monkeySeed);
        const sim::MonkeyResult r = sim::runMonkey(seed, *duration, start, *store, text, std::cout);
        if (r.startError) {
            std::cout << "ERROR line " << r.startError->line << ": " << r.startError->reason << "\n";
            return 2;
        }
        std::cout << "monkey seed " << seed << ": " << r.events << " events, " << r.programRuns
                  << " program runs, " << r.violations << " violations\n";
        return r.violations == 0 ? 0 : 1;
    }

    sim::Runner runner(*store, text, std::cout);
    runner.trace = trace;
    for (const auto& script : parsed)
        if (auto error = runner.check(script)) {
            std::cout << "ERROR line " << error->line << ": " << error->reason << "\n";
            return 2;
        }
    int failures = 0;
    for (const auto& script : parsed) failures += runner.run(script);
    return failures == 0 ? 0 : 1;
}
