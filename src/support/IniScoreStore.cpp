#include "support/IniScoreStore.h"

#include <fstream>
#include <sstream>

namespace wuselix {

namespace {
constexpr std::string_view kSection = "[1.0]";
constexpr std::string_view kPrefix = "High\\";
}  // namespace

std::map<std::string, std::string> IniScoreStore::load() const {
    std::map<std::string, std::string> values;
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inSection = line == kSection;
            continue;
        }
        const size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos || line.rfind(kPrefix, 0) != 0) continue;
        values[line.substr(kPrefix.size(), eq - kPrefix.size())] = line.substr(eq + 1);
    }
    return values;
}

void IniScoreStore::save(const std::map<std::string, std::string>& values) const {
    std::ostringstream out;
    out << kSection << "\n";
    for (const auto& [k, v] : values) out << kPrefix << k << "=" << v << "\n";
    std::ofstream f(path_, std::ios::binary | std::ios::trunc);
    f << out.str();
}

bool IniScoreStore::openKey() {
    std::ofstream touch(path_, std::ios::app);
    return bool(touch);
}

bool IniScoreStore::valueExists(std::string_view name) { return load().contains(std::string(name)); }

std::string IniScoreStore::readString(std::string_view name) {
    auto values = load();
    auto it = values.find(std::string(name));
    return it == values.end() ? std::string() : it->second;
}

void IniScoreStore::writeString(std::string_view name, std::string_view value) {
    auto values = load();
    values[std::string(name)] = std::string(value);
    save(values);
}

void IniScoreStore::removeValue(std::string_view name) {
    auto values = load();
    values.erase(std::string(name));
    save(values);
}

}  // namespace wuselix
