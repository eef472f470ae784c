// The headless runner's highscore file against the desktop program's own settings code:
// what one writes the other reads, both write the same bytes, both take the same lock, and
// the desktop store keeps a write through a kill and a second copy of the game.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/SettingsScoreStore.h"
#include "support/IniScoreStore.h"
#include "support/LockFile.h"
#include "ChildProcess.h"

using namespace wuselix;
using wuselix::test::child;
using wuselix::test::waitFor;
namespace fs = std::filesystem;

namespace {

// The desktop store finds its file below XDG_CONFIG_HOME, which Qt looks at only once:
// it is set for the whole run before the first test.
class ConfigHome : public ::testing::Environment {
public:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "wuselix-qsettings-XXXXXX").string();
        folder = mkdtemp(dir.data());
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder); }
    static inline fs::path folder;
};
[[maybe_unused]] const auto* const kConfigHome = ::testing::AddGlobalTestEnvironment(new ConfigHome);

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class BothStores : public ::testing::Test {
protected:
    BothStores() {
        fs::remove_all(ConfigHome::folder);
        fs::create_directories(desktopFile().parent_path());
    }
    static fs::path desktopFile() { return ConfigHome::folder / "Hummelei" / "Wuselix.ini"; }
    // Qt keeps a file's parsed contents while its size and time stay the same, and the
    // file system's clock is coarse: after a change behind Qt's back the file gets a time
    // of its own.
    static void retime(const fs::path& p) {
        static int later = 0;
        fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(++later));
    }
    static void put(const fs::path& p, const std::string& contents) {
        std::ofstream(p, std::ios::binary) << contents;
        retime(p);
    }
    void fileWrite(std::string_view name, std::string_view value) {
        file.writeString(name, value);
        retime(desktopFile());
    }

    SettingsScoreStore desktop;
    IniScoreStore file{desktopFile().string()};
};

TEST_F(BothStores, TheDesktopListLivesInTheUsersConfigFolder) {
    desktop.writeString("1", "incognito}245");
    EXPECT_EQ(slurp(desktopFile()), "[1.0]\nHigh\\1=incognito}245\n");
    EXPECT_TRUE(desktop.valueExists("1"));
    EXPECT_FALSE(desktop.valueExists("2"));
    EXPECT_EQ(desktop.readString("2"), "");
}

// Only the user's own list counts, as only the user's registry key did.
TEST_F(BothStores, NoOrganisationWideValueIsMixedIn) {
    put(ConfigHome::folder / "Hummelei.ini", "[1.0]\nHigh\\5=fremd}1\n");
    EXPECT_FALSE(desktop.valueExists("5"));
}

// Valid UTF-8 from an alphabet of the characters that need care.
std::vector<std::string> randomNames(int count) {
    const std::vector<std::string> pieces = {"a", "Z", "0", "9", "f", " ", "\t", "\n", "\r", "\"", "'", "=",
                                             ";", ",", "[", "]", "\\", "/", "%", "@", "#", "}", "(", ")",
                                             "\x01", "\x7f", std::string(1, '\0'), "ä", "ß", "€", "日", "😀"};
    std::mt19937 random(11);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name;
        for (unsigned n = random() % 12; n > 0; --n) name += pieces[random() % pieces.size()];
        names.push_back(name + "}" + std::to_string(static_cast<int32_t>(random())));
    }
    return names;
}

TEST_F(BothStores, EachReadsWhatTheOtherWrote) {
    std::vector<std::string> values = {"", " ", "  lead and trail  }7", "@Variant(x)", "@@", "@Invalid()",
                                       "a,b", "\"", "x\\", "Jörg \"=[;\n日本}12", std::string(100'000, 'n') + "}1"};
    for (const std::string& v : randomNames(100)) values.push_back(v);
    for (const std::string& v : values) {
        SCOPED_TRACE(v.substr(0, 40));
        desktop.writeString("3", v);
        EXPECT_TRUE(file.valueExists("3"));
        EXPECT_EQ(file.readString("3"), v);
        fileWrite("4", v);
        EXPECT_TRUE(desktop.valueExists("4"));
        EXPECT_EQ(desktop.readString("4"), v);
    }
}

// Malformed UTF-8 becomes the same text on both ways.
TEST_F(BothStores, MalformedTextIsMendedAlike) {
    for (const std::string v : {"a\xff}1", "\xc3}2", "\xed\xa0\x80", "\xf0\x9f\x98", "x\xc0\xaf\xe2\x82"}) {
        SCOPED_TRACE(v);
        desktop.writeString("1", v);
        const std::string mended = desktop.readString("1");
        EXPECT_EQ(file.readString("1"), mended);
        fileWrite("1", v);
        EXPECT_EQ(desktop.readString("1"), mended);
    }
}

// Starting from a file as the desktop leaves it, the same writes give the same bytes.
TEST_F(BothStores, BothWriteTheSameFile) {
    const std::vector<std::string> starts = {
        "",
        "[1.0]\nHigh\\1=a}9\nHigh\\2=b}8\n",
        "[0]\nx=1\n",
        "[A]\nx=1\n",
        "[0]\nx=1\n\n[A]\ny=2\n",
        "[1.0]\nHigh\\2=b}2\nZ=1\n\n[Other]\nk=v\n",
    };
    const std::vector<std::pair<std::string, std::string>> writes = {
        {"3", "c}3"}, {"1", "x, y}1"}, {"10", "z=}0"}, {"2", "  \"q\"  }5"}, {"3", "ä\n}-4"}};
    const fs::path other = ConfigHome::folder / "other.ini";
    IniScoreStore otherFile(other.string());
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        put(desktopFile(), start);
        put(other, start);
        for (const auto& [name, value] : writes) {
            desktop.writeString(name, value);
            otherFile.writeString(name, value);
            EXPECT_EQ(slurp(other), slurp(desktopFile())) << "after writing " << name;
        }
    }
}

// The file store reads a file as the desktop does.
void expectSameReading(const fs::path& p, const std::string& contents) {
    std::ofstream(p, std::ios::binary) << contents;
    QSettings settings(QString::fromStdString(p.string()), QSettings::IniFormat);
    settings.beginGroup("1.0/High");
    IniScoreStore mine(p.string());
    for (const char* key : {"1", "2"}) {
        ASSERT_EQ(mine.valueExists(key), settings.contains(key)) << contents;
        ASSERT_EQ(mine.readString(key), settings.value(key).toString().toStdString()) << contents;
    }
}

// Files the file store must read as the desktop does; none of them is what the game writes.
// (Where sections [1.0] and [1.0/High] both give a value, Qt's answer depends on what it
// happened to read before; the file store takes the more specific one, as Qt does once it
// has read the whole file.)
TEST_F(BothStores, BothReadEditedFilesAlike) {
    std::vector<std::string> files = {
        "[1.0]\nHigh\\1=a,b}5\n", "[1.0]\nHigh\\1=\"a,b}5\"\n", "[1.0]\nHigh\\1=@ByteArray(\xc3\xa4x}5)\n",
        "[1.0]\nHigh\\1=@Invalid()\n", "[1.0]\nHigh\\1=@Rect(1 2 3 4)\n", "[1.0]\nHigh\\1=@Size(1)\n",
        "[1.0]\nHigh\\1=@Variant(garbage)\n", "[1.0/High]\n1=x}5\n", "[1.0\\High]\n1=x}5\n",
        "[1.0]\nHigh\\1=a}1\nHigh\\1=b}2\n", "[1.0]\nHigh\\1=a}1\n[2]\nx=b\n[1.0]\nHigh\\1=c}1\n",
        "[1.0]\nhigh\\1=a}1\n", "[1.0]\nHigh\\1=a}1;comment\n", "[1.0]\n  High\\1  =  a b  }1  \n",
        "[1.0]\r\nHigh\\1=a}1\r\n", "[1.0]\nHigh\\1=a\\\n}1\n", "[1.0]\nHigh\\1=\"a\n}1\"\n",
        "[1.0]\nHigh\\1=\"a}1\nHigh\\2=b}2\n", "High\\1=a}1\n", "[General]\n1.0\\High\\1=g}1\n",
        "[1.0\nHigh\\1=a}1\n", "\xef\xbb\xbf[1.0]\nHigh\\1=a}1\n", "[1.0]\nHigh\\1=\\101\\x41\\q\\x\\}1\n",
        "[ 1.0 ]\nHigh\\1=s}1\n", "[%31.0]\nHigh%5C1=k}1\nHigh\\%31=e}1\n", "[1.0]\nHigh\\1=\\xd800}1\n",
        "[1.0]\nHigh\\1=x \\t \n", "[1.0]\nHigh\\1= \"a\" b \"c\" \n", "[1.0]\nHigh\\1=a \\\n",
        "[1.0]\nHigh\\1=@String(ab)\n", "[1.0]\nHigh\\1=@String(ab\n", "[1.0]\nHigh\\1=@String(a\\0b)\n",
    };
    // A file of its own each time: the desktop side reads it fresh.
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_NO_FATAL_FAILURE(expectSameReading(ConfigHome::folder / ("edited" + std::to_string(i) + ".ini"), files[i]));
}

const std::string kAlphabet =
    "ab0fx \t\t\"\"\\\\\\,;=@()}\r\n\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\xff\x80\xe0\xed\xa0\xf4\xf5\xef\xbb\xbf";

std::string randomText(std::mt19937& random, size_t maxLength) {
    std::string text(random() % maxLength, ' ');
    for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
    return text;
}

// Random bytes after "High\1=".
TEST_F(BothStores, BothReadAnyValueBytesAlike) {
    std::mt19937 random(5);
    for (int i = 0; i < 1500; ++i)
        ASSERT_NO_FATAL_FAILURE(expectSameReading(ConfigHome::folder / ("value" + std::to_string(i) + ".ini"),
                                                  "[1.0]\nHigh\\1=" + randomText(random, 24) + "\nHigh\\2=z}2\n"));
}

// Random lines of the section: values, comments and junk, with every kind of line break.
TEST_F(BothStores, BothReadAnyLinesAlike) {
    const std::vector<std::string> starts = {"High\\1=", "High\\2=", ";", "", " High\\1 = "};
    const std::vector<std::string> breaks = {"\n", "\r\n", "\r", "\\\n"};
    std::mt19937 random(3);
    for (int i = 0; i < 1500; ++i) {
        std::string contents = "[1.0]\n";
        for (unsigned n = random() % 6; n > 0; --n)
            contents += starts[random() % starts.size()] + randomText(random, 10) + breaks[random() % breaks.size()];
        ASSERT_NO_FATAL_FAILURE(expectSameReading(ConfigHome::folder / ("lines" + std::to_string(i) + ".ini"), contents));
    }
}

TEST_F(BothStores, TheFileStoreWaitsForTheDesktopsLock) {
    QLockFile desktopLock(QString::fromStdString(desktopFile().string() + ".lock"));
    ASSERT_TRUE(desktopLock.tryLock(0));
    std::thread writer([this] { file.writeString("1", "a}1"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(file.valueExists("1"));
    desktopLock.unlock();
    writer.join();
    EXPECT_EQ(file.readString("1"), "a}1");
}

TEST_F(BothStores, TheDesktopWaitsForTheFileStoresLock) {
    {
        const LockFile mine(desktopFile().string() + ".lock");
        ASSERT_TRUE(mine.held());
        QLockFile desktopLock(QString::fromStdString(desktopFile().string() + ".lock"));
        EXPECT_FALSE(desktopLock.tryLock(0));
    }
    QLockFile desktopLock(QString::fromStdString(desktopFile().string() + ".lock"));
    EXPECT_TRUE(desktopLock.tryLock(0));
}

// Closing the game window ends the program at once; the list written just before stays.
TEST_F(BothStores, ADesktopWriteSurvivesAKillRightAfterIt) {
    const pid_t pid = child([this] {
        desktop.writeString("1", "bleibt}42");
        kill(getpid(), SIGKILL);
    });
    EXPECT_TRUE(WIFSIGNALED(waitFor(pid)));
    EXPECT_EQ(file.readString("1"), "bleibt}42");
}

// Two desktop copies and a headless run writing at once leave a list every reader can read.
TEST_F(BothStores, CopiesWritingAtOnceLeaveAReadableList) {
    constexpr int kWrites = 30;
    std::vector<pid_t> copies;
    for (const char* place : {"1", "2"})
        copies.push_back(child([this, place] {
            for (int i = 1; i <= kWrites; ++i) desktop.writeString(place, std::string(i, 'd') + "}" + std::to_string(i));
        }));
    copies.push_back(child([this] {
        for (int i = 1; i <= kWrites; ++i) file.writeString("3", std::string(i, 'f') + "}" + std::to_string(i));
    }));
    for (pid_t pid : copies) EXPECT_EQ(waitFor(pid), 0);
    for (const char* place : {"1", "2", "3"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(desktop.valueExists(place));
        const std::string record = desktop.readString(place);
        EXPECT_EQ(file.readString(place), record);
        const size_t marker = record.find('}');
        ASSERT_NE(marker, std::string::npos);
        EXPECT_EQ(record.substr(marker + 1), std::to_string(marker));  // a whole record as written
    }
}

TEST_F(BothStores, TheDesktopReadsDamagedFilesWithoutHarm) {
    const std::vector<std::string> files = {
        "\x01\xff[[[===\"\\\n;;\n[1.0\nHigh\\1=\"",
        "[1.0]\nHigh\\1=Anna}900\nHigh\\2=Be",
        "[1.0]\nHigh\\1=" + std::string(10'000'000, 'n') + "}5\n",
    };
    for (const std::string& f : files) {
        SCOPED_TRACE(f.substr(0, 30));
        put(desktopFile(), f);
        EXPECT_EQ(desktop.readString("1"), file.readString("1"));
        desktop.writeString("4", "neu}4");
        EXPECT_EQ(file.readString("4"), "neu}4");
    }
}

}  // namespace
