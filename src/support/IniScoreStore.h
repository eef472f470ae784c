#pragma once
// The highscore list in a per-user INI file, in the layout the desktop program's settings
// use on Linux: section [1.0], keys High\1 .. High\10.
#include <map>
#include <string>

#include "toolkit/Host.h"

namespace wuselix {

class IniScoreStore : public ScoreStore {
public:
    explicit IniScoreStore(std::string path) : path_(std::move(path)) {}

    bool openKey() override;
    bool valueExists(std::string_view name) override;
    std::string readString(std::string_view name) override;
    void writeString(std::string_view name, std::string_view value) override;
    void removeValue(std::string_view name) override;

private:
    std::map<std::string, std::string> load() const;
    void save(const std::map<std::string, std::string>& values) const;
    std::string path_;
};

}  // namespace wuselix
