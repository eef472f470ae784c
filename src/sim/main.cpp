// wuselix-sim: runs the whole program headless on virtual time, driven by scripts.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "sim/Runner.h"
#include "support/IniScoreStore.h"
#include "support/MemoryScoreStore.h"
#include "support/PixelTextRenderer.h"

using namespace wuselix;

namespace {
int usage() {
    std::cerr << "usage: wuselix-sim [--store FILE] [--trace] [SCRIPT ...]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string storePath;
    bool trace = false;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--store" && i + 1 < argc) storePath = argv[++i];
        else if (arg == "--trace") trace = true;
        else if (arg.rfind("--", 0) == 0) return usage();
        else scripts.push_back(arg);
    }

    // Every script is checked before anything runs.
    std::vector<std::vector<sim::Command>> parsed;
    auto parse = [&](std::istream& in, const std::string& name) {
        std::optional<sim::ScriptError> error;
        parsed.push_back(sim::parseScript(in, error));
        if (error) std::cout << "ERROR line " << error->line << ": " << error->reason << " (" << name << ")\n";
        return !error;
    };
    if (scripts.empty()) {
        if (!parse(std::cin, "stdin")) return 2;
    }
    for (const std::string& path : scripts) {
        std::ifstream in(path);
        if (!in) {
            std::cout << "ERROR line 0: cannot read " << path << "\n";
            return 2;
        }
        if (!parse(in, path)) return 2;
    }

    std::unique_ptr<ScoreStore> store;
    if (storePath.empty()) store = std::make_unique<MemoryScoreStore>();
    else store = std::make_unique<IniScoreStore>(storePath);
    PixelTextRenderer text;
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
