#include "store/SettingsScoreStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <filesystem>
#include <system_error>
#include <thread>

namespace wuselix {

namespace {

const QString kGroup = QStringLiteral("1.0/High");
constexpr auto kLockWait = SettingsScoreStore::kStaleLock + std::chrono::milliseconds(500);

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Where Qt keeps the user's settings of "Hummelei"/"Wuselix"; none without a home folder.
QString userIniFile() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.startsWith(u'/')) return config + QStringLiteral("/Hummelei/Wuselix.ini");
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return {};
    return home + u'/' + (config.isEmpty() ? QStringLiteral(".config") : config) +
           QStringLiteral("/Hummelei/Wuselix.ini");
}

ScoreValues valuesIn(QSettings& settings) {
    ScoreValues values;
    for (const QString& key : settings.childKeys())
        values[key.toStdString()] = settings.value(key).toString().toStdString();
    return values;
}

std::string lockFailure(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::LockFailedError: return "sie ist von einem anderen Programm gesperrt";
    case QLockFile::PermissionError: return "der Ordner ist schreibgeschützt";
    default: return "die Sperrdatei lässt sich nicht anlegen";
    }
}

// Asks for the lock often rather than with Qt's growing pauses, so that a copy writing again
// and again cannot keep it from us. A lock left behind counts as stale after kStaleLock.
bool acquire(QLockFile& lock) {
    lock.setStaleLockTime(SettingsScoreStore::kStaleLock);
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// QSettings takes a lock of its own while it writes. Only a writer holding our lock writes, so
// such a lock found now was left by a write that died, and QSettings would wait 30 s for it.
bool clearLeftoverLock(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    QLockFile leftover(path);
    if (!acquire(leftover)) return false;
    leftover.unlock();
    return true;
}

// Qt takes a file whose size and time are unchanged to be unchanged, and the file system's
// clock is coarse: each write gets a later millisecond than the one before, so that no
// writer reads a list it had cached before another copy of the game changed it.
void stampLaterThan(const std::filesystem::path& file, std::filesystem::file_time_type before) {
    using std::chrono::floor, std::chrono::milliseconds;
    std::error_code ec;
    const auto now = std::filesystem::last_write_time(file, ec);
    if (!ec && floor<milliseconds>(now) <= floor<milliseconds>(before))
        std::filesystem::last_write_time(file, floor<milliseconds>(before) + milliseconds(1), ec);
}

}  // namespace

SettingsScoreStore::SettingsScoreStore() {
#ifdef Q_OS_WIN
    format_ = QSettings::NativeFormat;
    file_ = QStringLiteral("HKEY_CURRENT_USER\\Software\\Hummelei\\Wuselix");
    lockFile_ = QDir::tempPath() + QStringLiteral("/Wuselix-High.lock");
#else
    file_ = userIniFile();
    lockFile_ = file_ + QStringLiteral(".update.lock");
#endif
}

SettingsScoreStore::SettingsScoreStore(const std::string& iniFile)
    : file_(QFileInfo(qs(iniFile)).absoluteFilePath()), lockFile_(file_ + QStringLiteral(".update.lock")) {}

ScoreValues SettingsScoreStore::read() {
    if (file_.isEmpty()) return {};
    QSettings settings(file_, format_);
    settings.beginGroup(kGroup);
    return valuesIn(settings);
}

// What stops a write before it is tried; a missing folder is created.
std::optional<StoreFailure> SettingsScoreStore::writable() const {
    if (file_.isEmpty()) return StoreFailure{"$HOME/.config/Hummelei/Wuselix.ini", "HOME ist nicht gesetzt"};
    const std::string where = file_.toStdString();
    if (format_ != QSettings::IniFormat) return std::nullopt;
    const QFileInfo info(file_);
    if (!QDir().mkpath(info.absolutePath())) return StoreFailure{where, "der Ordner lässt sich nicht anlegen"};
    if (info.isDir()) return StoreFailure{where, "an ihrer Stelle steht ein Ordner"};
    // The write bits are checked here, as root may write any file: a read-only list is never replaced.
    constexpr auto kWriteBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && !(info.permissions() & kWriteBits)) return StoreFailure{where, "die Datei ist schreibgeschützt"};
    return std::nullopt;
}

std::optional<StoreFailure> SettingsScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    if (auto failure = writable()) return failure;
    const std::string where = file_.toStdString();
    QLockFile lock(lockFile_);
    if (!acquire(lock)) return StoreFailure{where, lockFailure(lock.error())};
    if (format_ == QSettings::IniFormat && !clearLeftoverLock(file_ + QStringLiteral(".lock")))
        return StoreFailure{where, lockFailure(QLockFile::LockFailedError)};

    const std::filesystem::path file = file_.toStdString();
    std::error_code ec;
    const auto stampBefore = std::filesystem::last_write_time(file, ec);
    QSettings settings(file_, format_);
    settings.beginGroup(kGroup);
    const ScoreValues before = valuesIn(settings);
    ScoreValues after = before;
    change(after);
    if (after == before) return std::nullopt;
    for (const auto& [key, value] : before)
        if (!after.contains(key)) settings.remove(qs(key));
    for (const auto& [key, value] : after)
        if (const auto old = before.find(key); old == before.end() || old->second != value)
            settings.setValue(qs(key), qs(value));
    settings.sync();
    if (settings.status() == QSettings::AccessError) return StoreFailure{where, "sie lässt sich nicht schreiben"};
    if (format_ == QSettings::IniFormat && !ec) stampLaterThan(file, stampBefore);
    return std::nullopt;
}

}  // namespace wuselix
