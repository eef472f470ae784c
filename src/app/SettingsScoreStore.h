#pragma once
// The highscore list in the user's settings: the registry key
// HKEY_CURRENT_USER\Software\Hummelei\Wuselix\1.0\High on Windows, elsewhere the per-user
// configuration file with the same path and value names.
#include "toolkit/Host.h"

namespace wuselix {

class SettingsScoreStore : public ScoreStore {
public:
    bool openKey() override;
    bool valueExists(std::string_view name) override;
    std::string readString(std::string_view name) override;
    void writeString(std::string_view name, std::string_view value) override;
    void removeValue(std::string_view name) override;
};

}  // namespace wuselix
