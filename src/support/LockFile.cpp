/*
 * Takes an exclusive lock by creating a file that must not exist yet, and gives it up by deleting
 * that file. The constructor alternates between trying to create it and clearing away a stale one,
 * pausing while another holder seems alive. An flock on the open descriptor marks a living owner;
 * once that is absent, the recorded process id and host, or the file's age, decide.
 */
#include "support/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

namespace wuselix {

namespace {
constexpr auto kWaitLimit = std::chrono::seconds(10);
constexpr auto kRetryPause = std::chrono::milliseconds(10);
constexpr time_t kStaleSeconds = 30;

std::string hostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// The next line of text from pos on.
std::string_view takeLine(std::string_view text, size_t& pos) {
    if (pos >= text.size()) return {};  // a lock still being written may be empty
    const size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    return line;
}
}  // namespace

LockFile::LockFile(std::string path) : path_(std::move(path)) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (!tryCreate()) {
        // errno is still what open left behind in tryCreate; anything but EEXIST ends the attempt
        // at once, without a lock.
        if (errno != EEXIST || std::chrono::steady_clock::now() > deadline) return;
        if (!removeIfStale()) std::this_thread::sleep_for(kRetryPause);
    }
}

LockFile::~LockFile() {
    if (fd_ < 0) return;
    // Deleted while the flock is still held: if closed first, a waiter could find an old file
    // stale and replace it, and this unlink would then remove the waiter's lock.
    unlink(path_.c_str());
    close(fd_);
}

bool LockFile::tryCreate() {
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) return false;
    flock(fd_, LOCK_EX | LOCK_NB);
    const std::string owner = std::to_string(getpid()) + "\nwuselix\n" + hostName() + "\n";
    // Should the write fail, the empty lock still keeps others out until it grows old.
    [[maybe_unused]] const ssize_t written = write(fd_, owner.data(), owner.size());
    return true;
}

bool LockFile::removeIfStale() const {
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;  // released meanwhile: try again at once
    // A living owner holds its flock.
    bool stale = flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale) {
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        const std::string_view text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
        size_t pos = 0;
        const long pid = std::atol(std::string(takeLine(text, pos)).c_str());
        takeLine(text, pos);  // the owner's program name
        // A process id means something only on its own host. Signal 0 delivers nothing and just
        // asks whether the process exists; ESRCH says it does not.
        const bool ownerGone = pid > 0 && takeLine(text, pos) == hostName() &&
                               kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        struct stat st {};
        const bool old = fstat(fd, &st) == 0 && std::time(nullptr) - st.st_mtime > kStaleSeconds;
        stale = ownerGone || old;
    }
    if (stale) unlink(path_.c_str());
    close(fd);
    return stale;
}

}  // namespace wuselix
