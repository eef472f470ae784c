// The list on a disk that fills up: at every amount of free space the list afterwards is the
// old one byte for byte or the new one whole, never empty, and a failed entry says that the
// disk is full. Runs on a tmpfs of 64 KiB of its own.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/FileScoreStore.h"

using namespace wuselix;
namespace fs = std::filesystem;

namespace {

constexpr off_t kPage = 4096;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A tmpfs of 64 KiB, mounted for one test.
class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "wuselix-disk-XXXXXX").string();
        folder_ = mkdtemp(dir.data());
        if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "); the full disk is tried only where the tests may mount, e.g. as root";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }
    const fs::path& folder() const { return folder_; }

    // Fills the disk with a filler file, then gives back the given number of pages.
    void leaveFree(off_t pages) const {
        const std::string filler = (folder_ / "filler").string();
        const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string chunk(kPage, 'f');
        off_t size = 0;
        for (ssize_t n; (n = write(fd, chunk.data(), chunk.size())) > 0;) size += n;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(ftruncate(fd, std::max<off_t>(0, size - pages * kPage)), 0);
        close(fd);
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

ScoreValues fullList(char letter) {
    ScoreValues list;
    for (int place = 1; place <= 10; ++place)
        list[std::to_string(place)] = std::string(900, letter) + "}" + std::to_string(1000 - place);
    return list;
}

TEST_F(SmallDisk, AnEntryOnAFullDiskKeepsTheOldListOrWritesTheNewOneWhole) {
    const fs::path file = folder() / "Wuselix.ini";
    FileScoreStore store(file.string());
    int failed = 0, written = 0;
    for (off_t pages = 0; pages <= 8; ++pages) {
        SCOPED_TRACE(std::to_string(pages) + " pages free");
        fs::remove(folder() / "filler");
        ASSERT_EQ(store.update([](ScoreValues& v) { v = fullList('a'); }), std::nullopt);
        const std::string before = slurp(file);
        leaveFree(pages);
        const auto failure = store.update([](ScoreValues& v) { v = fullList('b'); });
        if (failure) {
            ++failed;
            EXPECT_EQ(failure->reason, "kein Platz mehr auf dem Datenträger");
            EXPECT_EQ(slurp(file), before);
        } else {
            ++written;
            EXPECT_EQ(store.read(), fullList('b'));
        }
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Wuselix.ini", "filler"}));
    }
    // The levels reach from a disk too full for the new list to one with room for it.
    EXPECT_GT(failed, 0);
    EXPECT_GT(written, 0);
}

// The player's view: the game goes on and the box names the full disk.
TEST_F(SmallDisk, TheRunnerTellsAFullDisk) {
    const fs::path file = folder() / "Wuselix.ini";
    FileScoreStore store(file.string());
    ASSERT_EQ(store.update([](ScoreValues& v) { v = fullList('a'); }), std::nullopt);
    const std::string before = slurp(file);
    leaveFree(0);
    const std::string script = testing::TempDir() + "full-disk.wsim";
    std::ofstream(script)
        << "keyup Form4 27\nmenu NeuesSpiel1\nset Form1.Punkte.Tag 5000\nreply confirm yes\n"
           "reply input \"Voll\"\nmenu NeuesSpiel1\n"
           "expect-message \"Wollen Sie wirklich in die Highscoreliste eingetragen werden?\"\n"
           "expect-message \"Bitte geben Sie ihren Namen ein:\"\n"
           "expect-message \"Die Highscoreliste konnte nicht gespeichert werden: " +
            file.string() +
            " (kein Platz mehr auf dem Datenträger)\"\n"
            "expect Form1.Shape1.Tag 1\n";
    const std::string command = std::string(WUSELIX_SIM) + " --store " + file.string() + " " + script;
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(slurp(file), before);
    fs::remove(script);
}

}  // namespace
