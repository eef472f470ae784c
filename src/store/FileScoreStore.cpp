#include "store/FileScoreStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "store/IniList.h"
#include "store/PosixFile.h"
#include "store/ScoreTransaction.h"

namespace wuselix {

namespace {

namespace fs = std::filesystem;

// Where the user's settings of "Hummelei"/"Wuselix" live; nowhere without a home folder.
std::string userFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string configHome = config ? config : "";
    if (configHome.starts_with('/')) return configHome + "/Hummelei/Wuselix.ini";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::string(home) + "/" + (configHome.empty() ? ".config" : configHome) + "/Hummelei/Wuselix.ini";
}

std::string nameOf(const std::string& path) { return fs::path(path).filename().string(); }

// What stops a write before it is tried; a missing folder is created.
std::optional<std::string> unwritable(const std::string& file) {
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    if (error) return "der Ordner lässt sich nicht anlegen";
    struct stat st = {};
    if (stat(file.c_str(), &st) != 0) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return "an ihrer Stelle steht ein Ordner";
    // The write bits are checked here, as root may write any file: a read-only list is never replaced.
    if ((st.st_mode & 0222) == 0) return "die Datei ist schreibgeschützt";
    return std::nullopt;
}

// A folder where the lock file or the new file belongs blocks every write: named, not numbered.
std::optional<std::string> folderInTheWay(const std::string& path) {
    struct stat st = {};
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return "an der Stelle von " + nameOf(path) + " steht ein Ordner";
    return std::nullopt;
}

// Why the file behind the list's name cannot be found.
std::string unresolved(std::error_code error) {
    if (error == std::errc::no_such_file_or_directory) return "die Verknüpfung führt zu keiner Datei";
    if (error == std::errc::too_many_symbolic_link_levels) return "die Verknüpfungen führen im Kreis";
    return failureReason(error);
}

// The list file for one transaction: locked through a lock file beside the file its name
// leads to, so that every name of one list shares the lock; read whole after the lock,
// written whole through a new file. What it held and could not be read is kept beside it.
class FileMedium : public ScoreMedium {
public:
    FileMedium(const std::string& file, const LockWait& pause) : file_(file), pause_(pause) {}

    std::string where() const override { return file_; }

    std::optional<std::string> lock() override {
        if (auto reason = unwritable(file_)) return reason;
        if (const std::error_code error = posix::realFile(file_, real_)) return unresolved(error);
        const std::string lockPath = real_ + ".update.lock";
        for (const std::string& path : {lockPath, real_ + ".new"})
            if (auto reason = folderInTheWay(path)) return reason;
        lock_.emplace(lockPath);
        const std::error_code error = lock_->lock(FileScoreStore::kLockWait, pause_);
        if (error == std::errc::resource_unavailable_try_again) return std::string(kLockedByAnother);
        struct stat st = {};
        if (error == std::errc::permission_denied && stat(lockPath.c_str(), &st) == 0 &&
            st.st_uid != geteuid())
            return "die Sperrdatei " + nameOf(lockPath) + " gehört einem anderen Benutzer";
        if (error) return failureReason(error);
        return std::nullopt;
    }

    void unlock() override { lock_.reset(); }

    std::optional<std::string> load(ScoreValues& values) override {
        if (const std::error_code error = posix::readWhole(real_, text_)) {
            if (error == std::errc::permission_denied) return "die Datei lässt sich nicht lesen";
            return failureReason(error);
        }
        list_ = std::make_unique<IniList>(text_);
        values = list_->values();
        return std::nullopt;
    }

    std::optional<std::string> save(const ScoreValues& values) override {
        if (list_->firstUnreadLine())
            if (auto reason = keepUnread()) return reason;
        if (const std::error_code error = posix::replaceWhole(real_, list_->withValues(values))) {
            if (!kept_.empty()) unlink(kept_.c_str());
            kept_.clear();
            return failureReason(error);
        }
        return std::nullopt;
    }

    std::optional<StoreFailure> unreadKept() const override {
        if (kept_.empty()) return std::nullopt;
        return StoreFailure{file_, "Zeile " + std::to_string(list_->firstUnreadLine()) + " ist kein Eintrag",
                            kept_};
    }

private:
    // The file as it was, under the first free name .damaged, .damaged.2, …
    std::optional<std::string> keepUnread() {
        struct stat st = {};
        const bool exists = stat(real_.c_str(), &st) == 0;
        for (int n = 1;; ++n) {
            const std::string name = real_ + ".damaged" + (n > 1 ? "." + std::to_string(n) : "");
            const std::error_code error = posix::createWhole(name, text_, exists ? &st : nullptr);
            if (error == std::errc::file_exists) continue;
            if (error) return failureReason(error);
            kept_ = name;
            return std::nullopt;
        }
    }

    std::string file_;
    const LockWait& pause_;
    std::string real_;  // the file the name leads to
    std::optional<posix::LockFile> lock_;
    std::string text_;               // the file as load found it
    std::unique_ptr<IniList> list_;  // and as read
    std::string kept_;               // where it was kept when it could not all be read
};

}  // namespace

FileScoreStore::FileScoreStore() : file_(userFile()) {}

FileScoreStore::FileScoreStore(const std::string& file) : file_(fs::absolute(file).string()) {}

ScoreValues FileScoreStore::read() {
    std::string text;
    if (file_.empty() || posix::readWhole(file_, text)) return {};
    return IniList(text).values();
}

std::optional<StoreFailure> FileScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    if (file_.empty()) return StoreFailure{"$HOME/.config/Hummelei/Wuselix.ini", "HOME ist nicht gesetzt"};
    FileMedium medium(file_, waitWhileLocked);
    return runTransaction(medium, change);
}

}  // namespace wuselix
