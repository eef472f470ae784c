#pragma once
// A lock file beside a settings file, taken the way the desktop program's settings take it
// (Qt's lock files): created exclusively, holding the owner's process id and host, and held
// with flock while the owner lives. A lock whose owner has died, or that is older than 30 s,
// is stale and taken over. Held from construction to destruction.
#include <string>

namespace wuselix {

class LockFile {
public:
    // Waits up to a few seconds for another holder; after that, and when the lock cannot be
    // created at all (a read-only folder), goes on without it.
    explicit LockFile(std::string path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    bool tryCreate();
    bool removeIfStale() const;

    std::string path_;
    int fd_ = -1;
};

}  // namespace wuselix
