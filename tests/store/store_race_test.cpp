// Copies of the game entering their scores at the same moment, on a machine kept busy: no
// entry is ever lost. WUSELIX_STORE_RACES sets the trials per number of copies (the soak
// script runs thousands).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "GameCopy.h"
#include "store/FileScoreStore.h"

using namespace wuselix;
using wuselix::test::child;
using wuselix::test::Copy;
namespace fs = std::filesystem;

namespace {

// The sanitizer build runs fewer: it is there to check memory, and each copy costs it five times more.
#ifdef __SANITIZE_ADDRESS__
constexpr int kTrialsPerCount = 30;
#else
constexpr int kTrialsPerCount = 100;
#endif

int trialsPerCount() {
    const char* set = std::getenv("WUSELIX_STORE_RACES");
    return set ? std::max(1, std::atoi(set)) : kTrialsPerCount;
}

// Processes that keep the processors busy while they live.
class BusyLoops {
public:
    explicit BusyLoops(int n) {
        for (int i = 0; i < n; ++i)
            pids_.push_back(child([] {
                alarm(600);  // never outlives a test run that died
                volatile unsigned spins = 0;
                for (;;) spins = spins + 1;
            }));
    }
    ~BusyLoops() {
        for (pid_t pid : pids_) kill(pid, SIGKILL);
        for (pid_t pid : pids_) test::waitFor(pid);
    }

private:
    std::vector<pid_t> pids_;
};

TEST(StoreRaces, CopiesEnteringAtOnceUnderLoadLoseNoEntry) {
    std::string dir = (fs::temp_directory_path() / "wuselix-races-XXXXXX").string();
    const fs::path folder = mkdtemp(dir.data());
    const std::string file = (folder / "Wuselix.ini").string();
    constexpr int kMostCopies = 4;
    // Each copy is set up once and forked for every trial: it keeps no list of its own.
    std::vector<std::unique_ptr<FileScoreStore>> stores;
    std::vector<std::unique_ptr<Copy>> copies;
    for (int i = 0; i < kMostCopies; ++i) {
        stores.push_back(std::make_unique<FileScoreStore>(file));
        copies.push_back(std::make_unique<Copy>(*stores.back()));
    }
    FileScoreStore store(file);
    const BusyLoops load(2);
    std::mt19937 random(17);
    int trials = 0, entries = 0, lost = 0;
    for (int count = 2; count <= kMostCopies; ++count)
        for (int trial = 0; trial < trialsPerCount(); ++trial, ++trials) {
            // Half the trials start empty, half with entries the new ones fall between.
            ScoreValues expected;
            fs::remove(file);
            if (trial % 2) {
                ASSERT_EQ(store.update([](ScoreValues& v) {
                    for (int place = 1; place <= 6; ++place)
                        v[std::to_string(place)] = "alt}" + std::to_string(1200 - 200 * place);
                }),
                          std::nullopt);
            }
            int gate[2];
            ASSERT_EQ(pipe(gate), 0);
            std::vector<pid_t> pids;
            for (int i = 0; i < count; ++i) {
                const int nameMicros = static_cast<int>(random() % 2000);
                pids.push_back(child([&, i, nameMicros] {
                    alarm(60);  // a copy that hangs ends and shows as a failed trial
                    close(gate[1]);
                    char go;
                    if (read(gate[0], &go, 1) != 0) _exit(3);
                    copies[i]->host.nameTime = std::chrono::microseconds(nameMicros);
                    copies[i]->enter(900 - 200 * i, "copy" + std::to_string(i));
                    _exit(copies[i]->enteredQuietly() ? 0 : 2);
                }));
            }
            close(gate[0]);
            close(gate[1]);  // all copies go at once
            for (pid_t pid : pids) {
                const int status = test::waitFor(pid);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            }
            const ScoreValues list = store.read();
            for (int i = 0; i < count; ++i) {
                ++entries;
                const std::string record = "copy" + std::to_string(i) + "}" + std::to_string(900 - 200 * i);
                bool found = false;
                for (const auto& [place, value] : list) found |= value == record;
                lost += !found;
            }
            // Whatever the order of the writes, the list ends sorted and whole.
            std::vector<int> scores;
            for (size_t place = 1; place <= list.size(); ++place) {
                const std::string& record = list.at(std::to_string(place));
                scores.push_back(std::stoi(record.substr(record.rfind('}') + 1)));
            }
            EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << "trial " << trial;
            EXPECT_EQ(list.size(), static_cast<size_t>(count + (trial % 2 ? 6 : 0)));
        }
    std::cout << "races run: " << trials << " trials with 2 to " << kMostCopies << " copies, " << entries
              << " entries, " << lost << " lost\n";
    RecordProperty("races", trials);
    RecordProperty("lost", lost);
    EXPECT_EQ(lost, 0);
    fs::remove_all(folder);
}

}  // namespace
