// The highscore list in its INI file: where the list lives, what it keeps, writes that survive
// kills and other copies of the game, stores that cannot be written, and locks left behind.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QSettings>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "GameCopy.h"
#include "QtReads.h"
#include "store/FileScoreStore.h"

using namespace wuselix;
using wuselix::test::child;
using wuselix::test::Copy;
using wuselix::test::waitFor;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace wuselix {
void PrintTo(const StoreFailure& f, std::ostream* os) { *os << f.where << " (" << f.reason << ")"; }
}  // namespace wuselix

namespace {

const std::string kNotSaved = "Die Highscoreliste konnte nicht gespeichert werden: ";

fs::path newFolder() {
    std::string dir = (fs::temp_directory_path() / "wuselix-store-XXXXXX").string();
    return mkdtemp(dir.data());
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets one value, or removes it with nullopt.
std::optional<StoreFailure> set(ScoreStore& store, const std::string& name,
                                std::optional<std::string> value) {
    return store.update([&](ScoreValues& values) {
        if (value)
            values[name] = *value;
        else
            values.erase(name);
    });
}

// One value as QSettings reads the file.
std::optional<std::string> qtReads(const fs::path& file, const std::string& name) {
    const ScoreValues values = wuselix::qtReads(file);
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

class StoreFile : public ::testing::Test {
protected:
    ~StoreFile() override {
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }
    const fs::path& folder() const { return folder_; }
    fs::path file() const { return folder_ / "Wuselix.ini"; }
    // Changes the file behind the store's back, in the same second and often at the same size.
    void put(const std::string& contents) const { std::ofstream(file(), std::ios::binary) << contents; }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }
    std::optional<std::string> value(const std::string& name) {
        const ScoreValues values = store.read();
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }

private:
    fs::path folder_ = newFolder();

protected:
    FileScoreStore store{file().string()};
};

// Sets environment variables for one scope and puts them back afterwards.
class Environment {
public:
    void set(const char* name, const char* value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, old] : saved_)
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(StoreFile, TheUsersListLivesInTheConfigFolder) {
    struct Case {
        const char* what;
        std::optional<std::string> configHome, home;
        fs::path file;
    };
    const std::string f = folder().string();
    const std::vector<Case> cases = {
        {"below XDG_CONFIG_HOME", f + "/xdg", f + "/home", folder() / "xdg/Hummelei/Wuselix.ini"},
        {"in ~/.config", std::nullopt, f + "/home", folder() / "home/.config/Hummelei/Wuselix.ini"},
        {"a relative XDG_CONFIG_HOME below the home", "rel", f + "/home",
         folder() / "home/rel/Hummelei/Wuselix.ini"},
        {"XDG_CONFIG_HOME without a home", f + "/xdg2", std::nullopt, folder() / "xdg2/Hummelei/Wuselix.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment env;
        env.set("XDG_CONFIG_HOME", c.configHome ? c.configHome->c_str() : nullptr);
        env.set("HOME", c.home ? c.home->c_str() : nullptr);
        FileScoreStore user;
        EXPECT_EQ(set(user, "1", "incognito}245"), std::nullopt);
        EXPECT_EQ(slurp(c.file), "[1.0]\nHigh\\1=incognito}245\n");
        EXPECT_EQ(user.read(), (ScoreValues{{"1", "incognito}245"}}));
    }
}

TEST_F(StoreFile, WithoutAHomeTheListCannotBeSaved) {
    Environment env;
    env.set("XDG_CONFIG_HOME", nullptr);
    env.set("HOME", nullptr);
    FileScoreStore user;
    EXPECT_EQ(user.read(), ScoreValues{});
    EXPECT_EQ(set(user, "1", "a}1"),
              (StoreFailure{"$HOME/.config/Hummelei/Wuselix.ini", "HOME ist nicht gesetzt"}));
    EXPECT_FALSE(fs::exists("/.config/Hummelei/Wuselix.ini"));
}

TEST_F(StoreFile, AMissingFolderIsCreated) {
    const fs::path deep = folder() / "a" / "b" / "Wuselix.ini";
    FileScoreStore there(deep.string());
    EXPECT_EQ(set(there, "1", "a}1"), std::nullopt);
    EXPECT_EQ(qtReads(deep, "1"), "a}1");
}

// Each store that cannot be written says where and why, and is left unchanged.
TEST_F(StoreFile, AStoreThatCannotBeWrittenSaysSoAndStaysAsItWas) {
    struct Case {
        const char* what;
        std::function<fs::path()> prepare;  // the store's file
        std::string reason;
    };
    std::vector<Case> cases = {
        {"a read-only file",
         [&] {
             put("[1.0]\nHigh\\1=alt}5\n");
             fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read);
             return file();
         },
         "die Datei ist schreibgeschützt"},
        {"a directory in the file's place",
         [&] {
             fs::create_directory(file());
             return file();
         },
         "an ihrer Stelle steht ein Ordner"},
        {"a folder that is a file",
         [&] {
             put("[1.0]\nHigh\\1=alt}5\n");
             return file() / "Wuselix.ini";
         },
         "der Ordner lässt sich nicht anlegen"},
        {"a link that leads nowhere",
         [&] {
             fs::create_symlink(folder() / "gone.ini", file());
             return file();
         },
         "die Verknüpfung führt zu keiner Datei"},
        {"links that lead in a circle",
         [&] {
             fs::create_symlink(folder() / "other.ini", file());
             fs::create_symlink(file(), folder() / "other.ini");
             return file();
         },
         "die Verknüpfungen führen im Kreis"},
        {"a folder where the new file goes",
         [&] {
             put("[1.0]\nHigh\\1=alt}5\n");
             fs::create_directory(folder() / "Wuselix.ini.new");
             return file();
         },
         "an der Stelle von Wuselix.ini.new steht ein Ordner"},
        {"a folder where the lock goes",
         [&] {
             put("[1.0]\nHigh\\1=alt}5\n");
             fs::create_directory(folder() / "Wuselix.ini.update.lock");
             return file();
         },
         "an der Stelle von Wuselix.ini.update.lock steht ein Ordner"},
    };
    // The permission bits of a folder do not stop root.
    if (geteuid() != 0)
        cases.push_back({"a read-only folder",
                         [&] {
                             put("[1.0]\nHigh\\1=alt}5\n");
                             fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
                             return file();
                         },
                         "der Ordner ist schreibgeschützt"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(folder(), fs::perms::owner_all);
        for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
        const fs::path target = c.prepare();
        std::error_code loop;
        const std::string before = fs::is_regular_file(file(), loop) ? slurp(file()) : "";
        std::vector<std::string> files = filesInFolder();
        FileScoreStore there(target.string());
        EXPECT_EQ(set(there, "1", "neu}9"), (StoreFailure{target.string(), c.reason}));
        fs::permissions(folder(), fs::perms::owner_all);
        if (fs::is_regular_file(file(), loop)) {
            EXPECT_EQ(slurp(file()), before);
        }
        std::vector<std::string> after = filesInFolder();
        std::sort(files.begin(), files.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, files);
    }
}

// Names with every character that needs escaping in the file, umlauts, and text of any script.
TEST_F(StoreFile, EveryNameReadsBackAsWritten) {
    std::vector<std::string> values = {"plain}5",
                                       "with \"quotes\"}1",
                                       "a=b}2",
                                       "semi;colon}3",
                                       "com,ma}4",
                                       "new\nline}5",
                                       "back\\slash}6",
                                       "  lead and trail  }7",
                                       "x ",
                                       "Jörg Ümläut ß}8",
                                       "日本語}9",
                                       "😀}1",
                                       "tab\there}10",
                                       "a\rb\x01"
                                       "c\x7f",
                                       std::string("a\0"
                                                   "5",
                                                   3),
                                       "@String(x)",
                                       "@Variant(foo)",
                                       "@Invalid()",
                                       "@at start",
                                       "#x [y] {z}",
                                       "",
                                       "[1.0]",
                                       "High\\2=x",
                                       "a}b}77"};
    const std::vector<std::string> pieces = {"a", "0", " ", "\t", "\n", "\r",   "\"",   "'",
                                             "=", ";", ",", "[",  "]",  "\\",   "/",    "%",
                                             "@", "#", "}", "(",  ")",  "\x01", "\x7f", std::string(1, '\0'),
                                             "ä", "ß", "€", "日", "😀"};
    std::mt19937 random(11);
    for (int i = 0; i < 100; ++i) {
        std::string name;
        for (unsigned n = random() % 12; n > 0; --n) name += pieces[random() % pieces.size()];
        values.push_back(name + "}" + std::to_string(static_cast<int32_t>(random())));
    }
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        ASSERT_EQ(set(store, "3", v), std::nullopt);
        EXPECT_EQ(value("3"), v);
        EXPECT_EQ(FileScoreStore(file().string()).read().at("3"), v);
        EXPECT_EQ(qtReads(file(), "3"), v);
    }
}

TEST_F(StoreFile, OnlyTheChangedValuesAreWrittenAndTheRestOfTheFileStays) {
    put("[Other]\nfoo=bar\n\n[1.0]\nHigh\\1=a}5\nHigh\\5=e}1\nZ=1\n");
    EXPECT_EQ(store.update([](ScoreValues& v) {
        v["3"] = "c}4";
        v.erase("5");
    }),
              std::nullopt);
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "a}5"}, {"3", "c}4"}}));
    QSettings settings(QString::fromStdString(file().string()), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Other/foo").toString(), "bar");
    EXPECT_EQ(settings.value("1.0/Z").toString(), "1");
}

// A change that changes nothing writes nothing: not even a store that cannot be written fails.
TEST_F(StoreFile, AnUpdateThatChangesNothingDoesNotWrite) {
    put("[1.0]\nHigh\\1=a}5\n");
    const auto stamp = fs::last_write_time(file());
    EXPECT_EQ(store.update([](ScoreValues& v) { v["1"] = "a}5"; }), std::nullopt);
    EXPECT_EQ(fs::last_write_time(file()), stamp);
}

// Damaged and truncated files, random bytes heavy in the characters that matter: reading never
// fails, and a value written afterwards reads back.
TEST_F(StoreFile, DamagedFilesAreData) {
    std::vector<std::string> files = {
        "\x01\xff[[[===\"\\\n;;\n[1.0\nHigh\\1=\"", "[1.0]\nHigh\\1=Anna}900\nHigh\\2=Be", "x=\"open",
        "[1.0]\nHigh\\1=@Variant(garbage)\n", "[1.0]\nHigh\\1=@ByteArray(\xc3\xa4x}5)\n"};
    const std::string alphabet = "[]=;,\"\\ \t\r\n\n\nxHigh1.0/%@()\xc3\xa4\xe2\x82\xf0\x9f\xff";
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string garbage(random() % 400, ' ');
        for (char& c : garbage) c = alphabet[random() % alphabet.size()];
        files.push_back(round % 3 == 0 ? "[1.0]\nHigh\\1=" + garbage : garbage);
    }
    std::string full = "[1.0]\n";
    for (int i = 1; i <= 10; ++i)
        full += "High\\" + std::to_string(i) + "=\"Name, " + std::to_string(i) + "\"}1\n";
    for (size_t length = 0; length <= full.size(); length += 7) files.push_back(full.substr(0, length));
    for (const std::string& contents : files) {
        put(contents);
        store.read();
        const auto failure = set(store, "2", "ok}2");  // written, and told when lines were left unread
        ASSERT_TRUE(!failure || !failure->kept.empty()) << contents;
        ASSERT_EQ(value("2"), "ok}2") << contents;
        ASSERT_EQ(qtReads(file(), "2"), "ok}2") << contents;
    }
}

TEST_F(StoreFile, ATenMegabyteValueRoundTrips) {
    const std::string pieces[] = {"\"", "=", ";", ",", "\n", "\\", "ä"};
    std::string big;
    for (size_t i = 0; big.size() < 10'000'000; ++i) big += std::string(999, 'x') + pieces[i % 7];
    big += "}1";
    ASSERT_EQ(set(store, "1", big), std::nullopt);
    ASSERT_EQ(set(store, "2", "b}2"), std::nullopt);
    EXPECT_EQ(value("1"), big);
    EXPECT_EQ(value("2"), "b}2");
}

TEST_F(StoreFile, AWriteLeavesNoOtherFileAndKeepsPermissions) {
    set(store, "1", "a}1");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    set(store, "1", "b}2");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Wuselix.ini"});
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// root writing a user's list (sudo, a service) leaves it the user's: owner, group and mode,
// for the list and for what it kept of a list it could not read.
TEST_F(StoreFile, RootWritingAUsersListKeepsItTheUsers) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    put("[1.0]\nHigh\\1=alt}5\nno entry\n");
    ASSERT_EQ(chown(file().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(file().c_str(), 0640), 0);
    ASSERT_NE(set(store, "2", "neu}1"), std::nullopt);  // told what it kept
    ASSERT_EQ(set(store, "3", "neu}0"), std::nullopt);
    EXPECT_EQ(qtReads(file(), "3"), "neu}0");
    for (const fs::path& written : {file(), folder() / "Wuselix.ini.damaged"}) {
        struct stat st = {};
        ASSERT_EQ(stat(written.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u) << written;
        EXPECT_EQ(st.st_gid, 65534u) << written;
        EXPECT_EQ(st.st_mode & 07777, 0640u) << written;
    }
}

// A lock file another user left where this user cannot open it: told as what it is.
TEST_F(StoreFile, ALockFileOfAnotherUserIsToldAsSuch) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user to run as";
    const fs::path shared = folder() / "shared";
    fs::create_directory(shared);
    fs::permissions(folder(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(shared, fs::perms::all);
    const fs::path list = shared / "Wuselix.ini";
    std::ofstream(list) << "[1.0]\nHigh\\1=alt}5\n";
    ASSERT_EQ(chown(list.c_str(), 65534, 65534), 0);
    std::ofstream(list.string() + ".update.lock");  // root's, 0644
    const pid_t user = child([&] {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        FileScoreStore theirs(list.string());
        const auto failure = set(theirs, "2", "neu}1");
        _exit(failure ==
                      StoreFailure{list.string(),
                                   "die Sperrdatei Wuselix.ini.update.lock gehört einem anderen Benutzer"}
                  ? 0
                  : 4);
    });
    EXPECT_EQ(waitFor(user), 0);
}

TEST_F(StoreFile, AWriteSurvivesAKillRightAfterIt) {
    const pid_t pid = child([this] {
        set(store, "1", "bleibt}42");
        kill(getpid(), SIGKILL);
    });
    EXPECT_TRUE(WIFSIGNALED(waitFor(pid)));
    EXPECT_EQ(value("1"), "bleibt}42");
}

// Killed at any moment of a write, the file holds the old list or the new one, whole, and
// what the killed writer left does not stop the next write.
TEST_F(StoreFile, AKillDuringAWriteNeverLeavesAHalfFile) {
    const std::string a = std::string(500'000, 'a') + "}1", b = std::string(500'000, 'b') + "}2";
    set(store, "1", a);
    for (int round = 0; round < 8; ++round) {
        const pid_t pid = child([&] {
            for (;;) {
                set(store, "1", b);
                set(store, "1", a);
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(pid, SIGKILL);
        waitFor(pid);
        const std::optional<std::string> v = value("1");
        ASSERT_TRUE(v == a || v == b) << (v ? v->size() : 0);
        ASSERT_EQ(set(store, "2", "next}" + std::to_string(round)), std::nullopt);
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Wuselix.ini"});
    }
}

// Two copies reading, changing and writing the list at once: no change is lost.
TEST_F(StoreFile, TwoWritersLoseNoUpdate) {
    constexpr int kUpdates = 150;
    set(store, "1", "count}0");
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy)
        copies.push_back(child([this] {
            for (int i = 0; i < kUpdates; ++i)
                if (auto failure = store.update([](ScoreValues& v) {
                        v["1"] = "count}" + std::to_string(std::stoi(v["1"].substr(6)) + 1);
                    }))
                    throw std::runtime_error(failure->reason);
        }));
    for (pid_t pid : copies) EXPECT_EQ(waitFor(pid), 0);
    EXPECT_EQ(value("1"), "count}" + std::to_string(2 * kUpdates));
}

TEST_F(StoreFile, TwoCopiesEnteringAtOnceLoseNoEntry) {
    constexpr int kEntries = 5;  // per copy: the two fill the ten places
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        fs::remove(file());
        std::vector<pid_t> copies;
        for (int copy = 0; copy < 2; ++copy)
            copies.push_back(child([&, copy] {
                FileScoreStore mine(file().string());
                Copy game(mine);
                game.host.nameTime = std::chrono::milliseconds(3);
                for (int i = 0; i < kEntries; ++i) {
                    game.enter(10 * (2 * i + copy + 1), "copy" + std::to_string(copy));
                    if (!game.enteredQuietly()) _exit(2);
                }
            }));
        for (pid_t pid : copies) EXPECT_EQ(waitFor(pid), 0);
        ScoreValues expected;
        for (int place = 1; place <= 10; ++place)
            expected[std::to_string(place)] =
                "copy" + std::to_string(place % 2) + "}" + std::to_string(110 - 10 * place);
        EXPECT_EQ(store.read(), expected);
    }
}

// A lock file left by a writer that died, empty (killed before it wrote its process id into
// it) or naming a process that is gone: the lock went with the process, the write goes on.
TEST_F(StoreFile, ALockLeftBehindDoesNotStopAWrite) {
    const pid_t gone = child([] {});
    waitFor(gone);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::ostringstream deadOwner;
    deadOwner << gone << "\nwuselix-sim\n" << host << "\n";
    for (const std::string& contents : {std::string(), deadOwner.str()}) {
        SCOPED_TRACE("holding \"" + contents + "\"");
        std::ofstream(file().string() + ".update.lock") << contents;
        ASSERT_EQ(set(store, "1", "a}" + std::to_string(contents.size())), std::nullopt);
        EXPECT_EQ(value("1"), "a}" + std::to_string(contents.size()));
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Wuselix.ini"});
    }
}

// A copy writing right now is waited for, and its list is read after it let go: the holder
// writes its own list late, and the waiting write keeps it. Qt's QLockFile, which earlier
// versions of the game used, holds the same lock. Every name of the list shares it: the
// lock lies beside the file a link leads to.
TEST_F(StoreFile, AWriteWaitsForAWriterHoldingTheLock) {
    const fs::path link = folder() / "link.ini", linkToLink = folder() / "link2.ini";
    put("");
    fs::create_symlink(file(), link);
    fs::create_symlink(link, linkToLink);
    for (const fs::path& name : {file(), link, linkToLink}) {
        SCOPED_TRACE(name);
        put("");
        const std::string held = file().string() + ".held";
        const pid_t holder = child([&] {
            QLockFile lock(QString::fromStdString(file().string() + ".update.lock"));
            if (!lock.tryLock(0)) _exit(2);
            std::ofstream(held) << "yes";
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            put("[1.0]\nHigh\\1=holder}9\n");
        });
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (!fs::exists(held) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(fs::exists(held));
        FileScoreStore there(name.string());
        EXPECT_EQ(set(there, "2", "a}1"), std::nullopt);
        EXPECT_EQ(waitFor(holder), 0);
        EXPECT_EQ(store.read(), (ScoreValues{{"1", "holder}9"}, {"2", "a}1"}}));
        EXPECT_TRUE(fs::is_symlink(link));
        fs::remove(held);
    }
}

// Two copies entering at once through two links to one list: every entry is in it.
TEST_F(StoreFile, TwoCopiesThroughTwoLinksLoseNoEntry) {
    const fs::path links[] = {folder() / "one.ini", folder() / "two.ini"};
    for (const fs::path& link : links) fs::create_symlink(file(), link);
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        put("");
        std::vector<pid_t> copies;
        for (int copy = 0; copy < 2; ++copy)
            copies.push_back(child([&, copy] {
                FileScoreStore mine(links[copy].string());
                Copy game(mine);
                game.host.nameTime = std::chrono::milliseconds(1);
                for (int i = 0; i < 5; ++i) {
                    game.enter(10 * (2 * i + copy + 1), "copy" + std::to_string(copy));
                    if (!game.enteredQuietly()) _exit(2);
                }
            }));
        for (pid_t pid : copies) EXPECT_EQ(waitFor(pid), 0);
        EXPECT_EQ(store.read().size(), 10u);
    }
}

// The game on a store that cannot be written: the German box says what and where, and the
// game goes on.
TEST_F(StoreFile, AFailedEntryIsToldAndTheGameGoesOn) {
    fs::create_directory(file());
    Copy game(store);
    game.enter(500, "Anna");
    EXPECT_EQ(game.host.boxes.back(), kNotSaved + file().string() + " (an ihrer Stelle steht ein Ordner)");
    game.app.Form1->NeuesSpiel1->click();
    EXPECT_EQ(game.app.Form1->Shape1->Tag, 1);
    EXPECT_TRUE(game.app.Form1->Timer1->Enabled());
}

// The runner's store is the same: what it writes QSettings reads, and any file, however
// damaged, lets the game start and enter a score.
TEST_F(StoreFile, TheRunnerPlaysOnWhateverTheFileHolds) {
    struct Case {
        std::string contents;
        bool entered;  // false: the walk meets a damaged record and says so
    };
    const std::vector<Case> cases = {
        {"", true},
        {"[1.0]\nHigh\\1=Anna}900\nHigh\\2=Be", false},
        {"\x01\xff[[[===\"\\\n;;\n[1.0\nHigh\\1=\"", false},  // "[1.0" heads the list, as QSettings reads it
        {"[1.0]\nHigh\\1=" + std::string(10'000'000, 'n') + "}5\n", true},
    };
    const std::string script = (folder() / "play.wsim").string();
    std::ofstream(script) << "keyup Form4 27\nmenu NeuesSpiel1\nset Form1.Punkte.Tag 40\nreply confirm yes\n"
                             "reply input \"Zweite\"\nmenu NeuesSpiel1\nexpect Form1.Shape1.Tag 1\n"
                             "expect Form1.Timer1.Enabled true\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents.substr(0, 40));
        put(c.contents);
        const std::string command =
            std::string(WUSELIX_SIM) + " --store " + file().string() + " " + script + " >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        bool entered = false;
        for (int place = 1; place <= 3; ++place)
            entered |= qtReads(file(), std::to_string(place)).value_or("").starts_with("Zweite}");
        EXPECT_EQ(entered, c.entered);
    }
}

// The runner on a store it cannot write: the box, and the script goes on.
TEST_F(StoreFile, TheRunnerTellsAFailedEntry) {
    fs::create_directory(file());
    const std::string script = (folder() / "play.wsim").string();
    std::ofstream(script)
        << "keyup Form4 27\nmenu NeuesSpiel1\nset Form1.Punkte.Tag 40\nreply confirm yes\n"
           "reply input \"Zweite\"\nmenu NeuesSpiel1\n"
           "expect-message \"Wollen Sie wirklich in die Highscoreliste eingetragen werden?\"\n"
           "expect-message \"Bitte geben Sie ihren Namen ein:\"\n"
           "expect-message \"" +
            kNotSaved + file().string() +
            " (an ihrer Stelle steht ein Ordner)\"\n"
            "expect Form1.Shape1.Tag 1\n";
    const std::string command = std::string(WUSELIX_SIM) + " --store " + file().string() + " " + script;
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// The runner on a list it cannot read whole: the box tells where the file was kept, the entry
// is in the new list beside the records it could read.
TEST_F(StoreFile, TheRunnerTellsWhatItKeptAside) {
    put("[1.0]\nHigh\\1=Anna}900\nno entry\n");
    const std::string script = (folder() / "play.wsim").string();
    std::ofstream(script)
        << "keyup Form4 27\nmenu NeuesSpiel1\nset Form1.Punkte.Tag 40\nreply confirm yes\n"
           "reply input \"Zweite\"\nmenu NeuesSpiel1\n"
           "expect-message \"Wollen Sie wirklich in die Highscoreliste eingetragen werden?\"\n"
           "expect-message \"Bitte geben Sie ihren Namen ein:\"\n"
           "expect-message \"Die Highscoreliste konnte nicht ganz gelesen werden: " +
            file().string() + " (Zeile 3 ist kein Eintrag). Sie ist unverändert als " + file().string() +
            ".damaged aufbewahrt.\"\n"
            "expect Form1.Shape1.Tag 1\n";
    const std::string command = std::string(WUSELIX_SIM) + " --store " + file().string() + " " + script;
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(qtReads(file(), "1"), "Anna}900");
    EXPECT_TRUE(qtReads(file(), "2").value_or("").starts_with("Zweite}"));
    EXPECT_EQ(slurp(folder() / "Wuselix.ini.damaged"), "[1.0]\nHigh\\1=Anna}900\nno entry\n");
}

}  // namespace
