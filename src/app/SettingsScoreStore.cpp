#include "app/SettingsScoreStore.h"

#include <QSettings>

namespace wuselix {

namespace {
// Opened for each operation, as the list may change under us (another copy of the game).
#ifdef Q_OS_WIN
constexpr QSettings::Format kFormat = QSettings::NativeFormat;  // the original registry key
#else
constexpr QSettings::Format kFormat = QSettings::IniFormat;     // ~/.config/Hummelei/Wuselix.ini
#endif
struct Key {
    QSettings settings{kFormat, QSettings::UserScope, QStringLiteral("Hummelei"),
                       QStringLiteral("Wuselix")};
    Key() {
        // Only the user's own list: no system-wide or organisation-wide values mixed in.
        settings.setFallbacksEnabled(false);
        settings.beginGroup(QStringLiteral("1.0/High"));
    }
};
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

bool SettingsScoreStore::openKey() { return Key().settings.status() == QSettings::NoError; }

bool SettingsScoreStore::valueExists(std::string_view name) { return Key().settings.contains(qs(name)); }

std::string SettingsScoreStore::readString(std::string_view name) {
    return Key().settings.value(qs(name)).toString().toStdString();
}

void SettingsScoreStore::writeString(std::string_view name, std::string_view value) {
    Key k;
    k.settings.setValue(qs(name), qs(value));
    k.settings.sync();  // on disk before we return: the program may end at any moment
}

void SettingsScoreStore::removeValue(std::string_view name) {
    Key k;
    k.settings.remove(qs(name));
    k.settings.sync();
}

}  // namespace wuselix
