// The desktop program while another copy of the game holds the list: the entry waits with
// the event loop running, so its timers tick and the window manager's pings are answered,
// and it goes on as soon as the other copy lets go.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "app/Shell.h"
#include "game/TForm1.h"
#include "store/FileScoreStore.h"
#include "windows/TForm4.h"
#include "program/Wusel.h"
#include "ShownWindows.h"

namespace wuselix {
namespace {

namespace fs = std::filesystem;

TEST(LockWait, AnEntryWaitingForAnotherCopyKeepsTheTimersTicking) {
    std::string dir = (fs::temp_directory_path() / "wuselix-lockwait-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    const std::string list = dir + "/Wuselix.ini";
    // The other copy: a lock on the list's lock file, from a file description of its own.
    const int other = open((list + ".update.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(other, LOCK_EX), 0);

    FileScoreStore store(list);
    Shell shell;
    shell.useStore(store);
    test::startPastIntro(shell, [&] { shell.app().Form1->NeuesSpiel1->click(); });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The other copy lets go once the program has been seen alive while it waited.
        if (++ticks == 20) flock(other, LOCK_UN);
    });
    ticker.start(5);
    const int64_t gameTimeBefore = shell.app().scheduler.now();
    std::optional<StoreFailure> failure;
    shell.perform([&] { failure = store.update([](ScoreValues& v) { v["1"] = "Wartend}5"; }); });
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_GE(ticks, 20);
    EXPECT_GT(shell.app().scheduler.now(), gameTimeBefore);  // the game's own timers ran too
    EXPECT_EQ(store.read().at("1"), "Wartend}5");
    close(other);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wuselix
