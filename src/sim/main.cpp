// wuselix-sim: runs the whole program headless on virtual time, driven by scripts,
// or played by the monkey for soak runs.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/Quoting.h"
#include "sim/Monkey.h"
#include "script/Interpreter.h"
#include "sim/Runner.h"
#include "support/GlyphTextRenderer.h"
#include "support/MemoryScoreStore.h"
#ifdef _WIN32
#include "store/RegistryScoreStore.h"
#else
#include "store/FileScoreStore.h"
#endif

using namespace wuselix;

namespace {

// Where the highscore list lives: in memory unless an option names a persistent store.
struct StoreChoice {
    std::string file;       // --store FILE, where the runner has the desktop program's store
    bool registry = false;  // --registry, on Windows: the user's own list in the registry
};

#ifdef _WIN32
constexpr std::string_view kStoreUsage = "[--registry] ";
#else
constexpr std::string_view kStoreUsage = "[--store FILE] ";
#endif

int usage() {
    std::cerr << "usage: wuselix-sim " << kStoreUsage << "[--trace] [SCRIPT ...]\n"
              << "       wuselix-sim " << kStoreUsage << "[--trace] --each SCRIPT ...\n"
              << "       wuselix-sim " << kStoreUsage << "--monkey SEED --duration MS [SCRIPT ...]\n";
    return 2;
}

// Whether this build of the runner has the store arg asks for.
bool storeOption(const std::string& arg) {
#ifdef _WIN32
    return arg == "--registry";
#else
    return arg == "--store";
#endif
}

std::optional<int64_t> numberArg(const char* s) {
    int64_t v = 0;
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

std::unique_ptr<ScoreStore> makeStore(const StoreChoice& choice) {
#ifdef _WIN32
    if (choice.registry) return std::make_unique<RegistryScoreStore>();
#else
    if (!choice.file.empty()) return std::make_unique<FileScoreStore>(choice.file);
#endif
    return std::make_unique<MemoryScoreStore>();
}

// A recording cut short is replayed up to its last whole line, and the terminal is told.
void forgiveCutEnd(std::vector<script::Command>& script, std::optional<script::ScriptError>& error,
                   const std::string& name) {
    if (auto warning = script::forgiveCutEnd(script, error))
        std::cerr << "wuselix-sim: " << script::shortened(name) << ": " << *warning << "\n";
}

// The runner's report goes to standard output.
void toStdout(std::string_view line) { std::cout << line; }

// Reads one script from file (null when it could not be opened); a malformed line or a failed
// read makes it an unusable script.
bool readScript(std::FILE* file, const std::string& name, std::vector<std::vector<script::Command>>& into) {
    std::optional<script::ScriptError> error;
    // A whole read ends at the end of the input. A line cut by a failed read is no cut recording.
    bool whole = false;
    into.emplace_back();
    if (file) {
        script::FileSource in(file);
        into.back() = script::parseScript(in, error);
        whole = !in.failed();
    }
    if ((!error || error->cutEnd) && !whole)
        error = script::ScriptError{0, "cannot read " + script::shortened(name)};
    forgiveCutEnd(into.back(), error, name);
    if (error) std::cout << "ERROR line " << error->line << ": " << error->reason << "\n";
    return !error;
}

// Runs each script in a program run of its own, as if each had a process of its own (with a
// fresh list unless the store is a persistent one); names the scripts that failed.
int runEach(const std::vector<std::string>& names, const std::vector<std::vector<script::Command>>& parsed,
            const StoreChoice& storeChoice, TextRenderer& text, bool trace) {
    for (size_t i = 0; i < parsed.size(); ++i)
        if (auto error = script::Interpreter::checkApart(parsed[i], true)) {
            std::cout << names[i] << ": ERROR line " << error->line << ": " << error->reason << "\n";
            return 2;
        }
    size_t failed = 0;
    for (size_t i = 0; i < parsed.size(); ++i) {
        const std::unique_ptr<ScoreStore> store = makeStore(storeChoice);
        sim::Runner runner(*store, text, toStdout);
        runner.trace = trace;
        if (runner.run(parsed[i]) > 0) {
            std::cout << "failed: " << names[i] << "\n";
            ++failed;
        }
    }
    std::cout << parsed.size() - failed << " of " << parsed.size() << " scripts passed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    StoreChoice storeChoice;
    bool trace = false;
    bool each = false;
    std::optional<int64_t> monkeySeed, duration;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--store" && hasValue && storeOption(arg))
            storeChoice.file = argv[++i];
        else if (arg == "--registry" && storeOption(arg))
            storeChoice.registry = true;
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--each")
            each = true;
        else if (arg == "--monkey" && hasValue)
            monkeySeed = numberArg(argv[++i]);
        else if (arg == "--duration" && hasValue)
            duration = numberArg(argv[++i]);
        else if (arg.rfind("--", 0) == 0)
            return usage();
        else
            scripts.push_back(arg);
        if ((arg == "--monkey" && !monkeySeed) || (arg == "--duration" && !duration)) return usage();
    }
    GlyphTextRenderer text;
    if (monkeySeed && (!duration || *duration <= 0)) return usage();
    if (each && (monkeySeed || scripts.empty())) return usage();

    // Every script is read and checked before anything runs. The monkey reads none from
    // standard input; its scripts set up the state every program run starts from.
    std::vector<std::vector<script::Command>> parsed;
    const std::string standardInput = "standard input";
    if (scripts.empty() && !monkeySeed && !readScript(stdin, standardInput, parsed)) return 2;
    for (const std::string& path : scripts) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                                   std::fclose);
        if (!readScript(file.get(), path, parsed)) return 2;
    }

    if (each) return runEach(scripts, parsed, storeChoice, text, trace);
    const std::unique_ptr<ScoreStore> store = makeStore(storeChoice);
    if (monkeySeed) {
        std::vector<script::Command> start;
        for (const auto& script : parsed) start.insert(start.end(), script.begin(), script.end());
        const auto seed = static_cast<uint32_t>(*monkeySeed);
        const sim::MonkeyResult r = sim::runMonkey(seed, *duration, start, *store, text, toStdout);
        if (r.startError) {
            std::cout << "ERROR line " << r.startError->line << ": " << r.startError->reason << "\n";
            return 2;
        }
        std::cout << "monkey seed " << seed << ": " << r.events << " events, " << r.programRuns
                  << " program runs, " << r.violations << " violations\n";
        return r.violations == 0 ? 0 : 1;
    }

    sim::Runner runner(*store, text, toStdout);
    runner.trace = trace;
    for (size_t i = 0; i < parsed.size(); ++i) {
        std::optional<script::ScriptError> error = runner.check(parsed[i]);
        forgiveCutEnd(parsed[i], error, scripts.empty() ? standardInput : scripts[i]);
        if (error) {
            std::cout << "ERROR line " << error->line << ": " << error->reason << "\n";
            return 2;
        }
    }
    int failures = 0;
    for (const auto& script : parsed) failures += runner.run(script);
    return failures == 0 ? 0 : 1;
}
