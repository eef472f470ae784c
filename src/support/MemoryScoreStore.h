#pragma once
// A highscore store that lives only as long as the program run.
#include <map>
#include <string>

#include "toolkit/Host.h"

namespace wuselix {

class MemoryScoreStore : public ScoreStore {
public:
    bool openKey() override { return true; }
    bool valueExists(std::string_view name) override { return values_.contains(std::string(name)); }
    std::string readString(std::string_view name) override {
        auto it = values_.find(std::string(name));
        return it == values_.end() ? std::string() : it->second;
    }
    void writeString(std::string_view name, std::string_view value) override {
        values_[std::string(name)] = std::string(value);
    }
    void removeValue(std::string_view name) override { values_.erase(std::string(name)); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace wuselix
