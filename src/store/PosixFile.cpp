/*
 * Reads and replaces whole files and keeps writers apart with a lock file. A replacement is
 * written in full beside the target, flushed, renamed over it, and then the folder is flushed, so
 * whoever opens the path gets the old text or the new one, not a mixture. The temporary name is
 * fixed, so the lock must be held around a replacement. An empty error code means success.
 */
#include "store/PosixFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <thread>

namespace wuselix::posix {

namespace {

// Must run before any clean-up call such as close or unlink, which may overwrite errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

// "a.ini" gives ".", "/a.ini" gives "/", "/etc/a.ini" gives "/etc".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::error_code writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        // write may take only part of the text; the loop goes on with the rest.
        text.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

// Flushing a file does not make its name durable: a rename is a change to the folder, which needs
// an fsync of its own.
std::error_code syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    if (fsync(fd) != 0) error = lastError();
    close(fd);
    return error;
}

}  // namespace

std::error_code readWhole(const std::string& path, std::string& text) {
    text.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file reads as empty text without an error.
    if (fd < 0) return errno == ENOENT ? std::error_code() : lastError();
    std::error_code error;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = lastError();
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return error;
}

std::error_code realFile(const std::string& path, std::string& real) {
    struct stat st = {};
    // lstat does not follow links, so a link to nowhere counts as present and realpath reports the
    // error. Links matter because a rename onto one replaces the link, not its target.
    const bool named = lstat(path.c_str(), &st) == 0;
    if (!named && errno != ENOENT) return lastError();
    // A file not there yet lives in its folder's real place.
    const std::string of = named ? path : folderOf(path);
    char resolved[PATH_MAX];
    if (!realpath(of.c_str(), resolved)) return lastError();
    real = resolved;
    // If the folder resolves to /data, a new a.ini becomes /data/a.ini; the root gets no second
    // slash.
    if (!named) real += (real == "/" ? "" : "/") + path.substr(path.rfind('/') + 1);
    return {};
}

std::error_code createWhole(const std::string& path, std::string_view text, const struct stat* like) {
    // O_EXCL fails if the name exists, so the clean-up below removes only a file created here.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return lastError();
    auto fail = [&](std::error_code error) {
        if (fd >= 0) close(fd);
        unlink(path.c_str());
        return error;
    };
    // Only root may give a file away: anyone else's new file stays their own, as before.
    if (like && fchown(fd, like->st_uid, like->st_gid) != 0 && errno != EPERM) return fail(lastError());
    // Comes after fchown, which may clear the set-user and set-group bits.
    if (like && fchmod(fd, like->st_mode & 07777) != 0) return fail(lastError());
    if (auto error = writeAll(fd, text)) return fail(error);
    // Flushed before the caller renames it; otherwise a power cut could leave the new name on
    // incomplete contents.
    if (fsync(fd) != 0) return fail(lastError());
    const int closed = close(fd);
    // The descriptor is gone even if close failed; -1 keeps fail from closing it again.
    fd = -1;
    if (closed != 0) return fail(lastError());
    return {};
}

std::error_code replaceWhole(const std::string& path, std::string_view text) {
    struct stat old = {};
    const bool exists = stat(path.c_str(), &old) == 0;
    const std::string temp = path + ".new";
    unlink(temp.c_str());  // left by a writer that died; we hold the lock
    if (auto error = createWhole(temp, text, exists ? &old : nullptr)) return error;
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const std::error_code error = lastError();
        unlink(temp.c_str());
        return error;
    }
    // An error from here comes after the rename: the new text is already in place, only its
    // durability is in doubt.
    return syncFolder(folderOf(path));
}

// Tries at least once, even with no wait, and opens the path anew each time, as it may name a new
// file by then.
std::error_code LockFile::lock(std::chrono::milliseconds wait, const LockWait& pause) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return lastError();
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us removes the file as it lets go: a lock on a removed file
            // locks nothing, so it counts only while the path still names our file.
            struct stat held = {}, named = {};
            // If the path was removed and created again between our open and flock, the inodes
            // differ and we start over. The device is compared too, since inode numbers are unique
            // only within one.
            if (fstat(fd, &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
                held.st_dev == named.st_dev) {
                fd_ = fd;
                return {};
            }
            close(fd);
            continue;
        }
        const std::error_code error = lastError();
        close(fd);
        if (error != std::errc::operation_would_block && error != std::errc::interrupted) return error;
        if (std::chrono::steady_clock::now() > deadline)
            return make_error_code(std::errc::resource_unavailable_try_again);
        if (pause)
            pause(std::chrono::milliseconds(1));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LockFile::unlock() {
    if (fd_ < 0) return;
    // Removed while still locked: after the close, another writer could hold the lock on this file
    // and lose its name to our unlink.
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

}  // namespace wuselix::posix
