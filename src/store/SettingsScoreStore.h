#pragma once
// The highscore list in the user's settings, the one store of the desktop program and the
// headless runner: on Windows the registry key HKEY_CURRENT_USER\Software\Hummelei\Wuselix\1.0\High,
// elsewhere the INI file Hummelei/Wuselix.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), group "1.0/High", values "1" to "10".
#include <QSettings>
#include <QString>
#include <chrono>
#include <string>

#include "toolkit/Host.h"

namespace wuselix {

class SettingsScoreStore : public ScoreStore {
public:
    SettingsScoreStore();                                 // the user's own list
    explicit SettingsScoreStore(const std::string& iniFile);  // a list in this INI file

    ScoreValues read() override;
    std::optional<StoreFailure> update(const std::function<void(ScoreValues&)>& change) override;

    // How long a lock left behind by a writer that died may hold up the next write.
    static constexpr std::chrono::milliseconds kStaleLock{1000};

private:
    std::optional<StoreFailure> writable() const;

    QSettings::Format format_ = QSettings::IniFormat;
    QString file_;  // empty when the user has no configuration folder
    QString lockFile_;
};

}  // namespace wuselix
