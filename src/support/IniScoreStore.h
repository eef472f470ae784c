#pragma once
// The highscore list in a per-user INI file, in the very format the desktop program's
// settings use on Linux: section [1.0], keys High\1 .. High\10, values escaped as Qt
// escapes them. Everything else in the file is left as it is. A change is written to a new
// file that replaces the old one only when it is wholly on disk, under the same lock file
// the desktop program takes, so neither a kill nor a second copy of the game can leave a
// broken list. A damaged file is data: what cannot be read is skipped.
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
    std::string read() const;
    void replace(const std::string& contents) const;

    std::string path_;
};

}  // namespace wuselix
