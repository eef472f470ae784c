#include "store/FileScoreStore.h"

#include <sys/stat.h>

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

// The list file for one transaction: locked through a lock file beside it, read whole after
// the lock, written whole through a new file.
class FileMedium : public ScoreMedium {
public:
    explicit FileMedium(const std::string& file) : file_(file), lock_(file + ".update.lock") {}

    std::string where() const override { return file_; }

    std::optional<std::string> lock() override {
        if (auto reason = unwritable(file_)) return reason;
        const std::error_code error = lock_.lock(FileScoreStore::kLockWait);
        if (error == std::errc::resource_unavailable_try_again) return "sie ist von einem anderen Programm gesperrt";
        if (error) return failureReason(error);
        return std::nullopt;
    }

    void unlock() override { lock_.unlock(); }

    std::optional<std::string> load(ScoreValues& values) override {
        std::string text;
        if (const std::error_code error = posix::readWhole(file_, text)) {
            if (error == std::errc::permission_denied) return "die Datei lässt sich nicht lesen";
            return failureReason(error);
        }
        list_ = std::make_unique<IniList>(text);
        values = list_->values();
        return std::nullopt;
    }

    std::optional<std::string> save(const ScoreValues& values) override {
        if (const std::error_code error = posix::replaceWhole(file_, list_->withValues(values)))
            return failureReason(error);
        return std::nullopt;
    }

private:
    std::string file_;
    posix::LockFile lock_;
    std::unique_ptr<IniList> list_;  // the file as load found it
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
    FileMedium medium(file_);
    return runTransaction(medium, change);
}

}  // namespace wuselix
