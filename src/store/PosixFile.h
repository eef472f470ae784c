#pragma once
// The file operations the INI store needs, on POSIX calls whose every result is checked.
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "toolkit/Host.h"

namespace wuselix::posix {

// The whole file; a file that does not exist reads as empty text.
std::error_code readWhole(const std::string& path, std::string& text);

// The file a path names, links followed, for a file that may not exist yet: its folder's
// real path and its name. A link that leads nowhere is no_such_file_or_directory, links
// that lead in a circle too_many_symbolic_link_levels.
std::error_code realFile(const std::string& path, std::string& real);

// A new file at path holding text, flushed to the disk; file_exists when path is taken. With
// like, it gets that file's owner and mode, as far as the caller may give them.
std::error_code createWhole(const std::string& path, std::string_view text,
                            const struct stat* like = nullptr);

// Puts text in a file's place, all or nothing: written to path.new beside it, flushed to the
// disk, renamed over path, the folder flushed. On failure path is left as it was. The new
// file keeps the owner and mode of the one it replaces. path must be a real file's path
// (realFile): a link would be replaced by the file.
std::error_code replaceWhole(const std::string& path, std::string_view text);

// An exclusive lock held through a lock file, between processes. The system releases it
// when its holder dies, so a copy of the game that was killed holds up nobody.
class LockFile {
public:
    explicit LockFile(std::string path) : path_(std::move(path)) {}
    ~LockFile() { unlock(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Waits up to wait for another holder, through pause (empty: sleeps) between tries;
    // resource_unavailable_try_again when it stays.
    std::error_code lock(std::chrono::milliseconds wait, const LockWait& pause);
    // Removes the lock file and lets the next writer in.
    void unlock();

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace wuselix::posix
