// The headless runner's highscore file: the desktop program's format byte for byte, the
// rest of the file left alone, damaged files read as data, and writes that survive kills
// and a second copy of the game.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/IniScoreStore.h"
#include "support/LockFile.h"
#include "ChildProcess.h"

using namespace wuselix;
using wuselix::test::child;
using wuselix::test::waitFor;
namespace fs = std::filesystem;

namespace {

// Tests IniScoreStore against real files, each test in a temporary folder of its own that
// newFolder() creates and the fixture deletes. Raw bytes are planted with put() and read back with
// contents(), past the store, so that the format on disk and the value the store returns are
// checked separately. The value for a place is the line High\place in section [1.0]. Tests about
// kills, locks and simultaneous writers run the store in child processes, which have to be waited
// for before the result is judged; the last test runs the whole simulator.
fs::path newFolder() {
    std::string dir = (fs::temp_directory_path() / "wuselix-ini-XXXXXX").string();
    return mkdtemp(dir.data());
}

class IniStore : public ::testing::Test {
protected:
    // Removes everything in the folder, including locks or partial files that a killed child may
    // have left.
    ~IniStore() override { fs::remove_all(folder_); }

    std::string path() const { return (folder_ / "Wuselix.ini").string(); }
    const fs::path& folder() const { return folder_; }
    // Binary mode keeps CR LF and odd bytes exactly as given. The stream is a temporary that
    // closes at the end of the statement, so the bytes are on disk before the store looks at them;
    // earlier contents are replaced.
    void put(const std::string& contents) const { std::ofstream(path(), std::ios::binary) << contents; }
    std::string contents() const {
        std::ifstream in(path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The order of a directory listing is unspecified, so the result is fit for comparing only
    // when a single name is expected.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    // Must stay declared before store: members are initialised in the order of declaration, and
    // store's path is built from this one.
    fs::path folder_ = newFolder();

protected:
    IniScoreStore store{path()};
};

// The second text is what follows the equals sign in the file, quotes included. Equals signs,
// semicolons, commas and blanks at either end lead to quotes around the whole value, while a
// leading @ is doubled.
struct EscapeCase {
    std::string value, line;
};

// What the desktop program's settings write for these values.
const std::vector<EscapeCase> kEscapes = {
    {"plain}5", "plain}5"},
    {"with \"quotes\"}1", "with \\\"quotes\\\"}1"},
    {"a=b}2", "\"a=b}2\""},
    {"semi;colon}3", "\"semi;colon}3\""},
    {"com,ma}4", "\"com,ma}4\""},
    {"new\nline}5", "new\\nline}5"},
    {"back\\slash}6", "back\\\\slash}6"},
    {"  lead and trail  }7", "\"  lead and trail  }7\""},
    {"x ", "\"x \""},
    {"Jörg Ümläut ß}8", "Jörg Ümläut ß}8"},
    {"日本語}9", "日本語}9"},
    {"😀}1", "😀}1"},
    {"tab\there}10", "tab\\there}10"},
    {"a\rb\x01" "c\x7f", "a\\rb\\x1\\x63\x7f"},  // a digit after a numeric escape is escaped too
    {std::string("a\0" "5", 3), "@String(a\\0\\x35)"},  // a NUL marks the text as a string
    {"@String(x)", "@@String(x)"},
    {"@Variant(foo)", "@@Variant(foo)"},
    {"@at start", "@@at start"},
    {"#x [y] {z}", "#x [y] {z}"},
    {"", ""},
};

TEST_F(IniStore, ValuesAreEscapedAsTheDesktopWritesThem) {
    for (const EscapeCase& c : kEscapes) {
        SCOPED_TRACE(c.value);
        // Starting without a file makes the written line the only entry, so the complete contents
        // can be compared.
        fs::remove(path());
        store.writeString("1", c.value);
        EXPECT_EQ(contents(), "[1.0]\nHigh\\1=" + c.line + "\n");
        EXPECT_TRUE(store.valueExists("1"));
        // Reading back undoes the escaping, so each row is checked in both directions.
        EXPECT_EQ(store.readString("1"), c.value);
    }
}

struct ReadCase {
    const char* what;
    std::string file;
    std::optional<std::string> value;  // nullopt: no such value
};

// What the desktop program's settings read from these files as the value "1".
const std::vector<ReadCase> kReads = {
    {"a missing file", "", std::nullopt},
    {"an unquoted comma makes a list", "[1.0]\nHigh\\1=a,b}5\n", ""},
    {"quoted", "[1.0]\nHigh\\1=\"a,b}5\"\n", "a,b}5"},
    {"bytes", "[1.0]\nHigh\\1=@ByteArray(\xc3\xa4x}5)\n", "\xEF\xBF\xBDx}5"},
    {"typed values", "[1.0]\nHigh\\1=@Invalid()\n", ""},
    {"a rectangle", "[1.0]\nHigh\\1=@Rect(1 2 3 4)\n", ""},
    {"a rectangle short of arguments", "[1.0]\nHigh\\1=@Rect(1 2)\n", "@Rect(1 2)"},
    {"a damaged variant", "[1.0]\nHigh\\1=@Variant(garbage)\n", ""},
    {"a double at", "[1.0]\nHigh\\1=@@x}1\n", "@x}1"},
    {"the group as a section", "[1.0/High]\n1=x}5\n", "x}5"},
    {"the group as an escaped section", "[1.0\\High]\n1=x}5\n", "x}5"},
    {"a string", "[1.0]\nHigh\\1=@String(ab)\n", "ab"},
    // As the desktop reads it once it has read the whole file.
    {"the more specific section wins", "[1.0/High]\n1=b}2\n[1.0]\nHigh\\1=a}1\n", "b}2"},
    {"the later line wins", "[1.0]\nHigh\\1=a}1\nHigh\\1=b}2\n", "b}2"},
    {"also in a repeated section", "[1.0]\nHigh\\1=a}1\n[x]\ny=1\n[1.0]\nHigh\\1=b}2\n", "b}2"},
    {"keys are case-sensitive", "[1.0]\nhigh\\1=a}1\n", std::nullopt},
    {"a comment after the value", "[1.0]\nHigh\\1=a}1;comment\n", "a}1"},
    {"blanks around", "[1.0]\n  High\\1  =  a b  }1  \n", "a b  }1"},
    {"CR LF", "[1.0]\r\nHigh\\1=a}1\r\n", "a}1"},
    {"a continued line", "[1.0]\nHigh\\1=a\\\n}1\n", "a}1"},
    {"a line break inside quotes", "[1.0]\nHigh\\1=\"a\n}1\"\n", "a\n}1"},
    {"an open quote runs on", "[1.0]\nHigh\\1=\"a}1\nHigh\\2=b}2\n", "a}1\nHigh\x02=b}2\n"},
    {"outside any section", "High\\1=a}1\n", std::nullopt},
    {"in [General]", "[General]\n1.0\\High\\1=g}1\n", std::nullopt},
    {"a header without bracket", "[1.0\nHigh\\1=a}1\n", "a}1"},
    {"a byte order mark", "\xef\xbb\xbf[1.0]\nHigh\\1=a}1\n", "a}1"},
    {"malformed UTF-8", "[1.0]\nHigh\\1=a\xff\xfe}1\n", "a\xEF\xBF\xBD\xEF\xBF\xBD}1"},
    {"octal and hex escapes", "[1.0]\nHigh\\1=\\101\\x41\\q}1\n", "AA}1"},
    {"a line without equals sign", "[1.0]\nHigh\\1\n", std::nullopt},
};

TEST_F(IniStore, ReadsWhatTheDesktopReads) {
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.what);
        fs::remove(path());
        // An empty text stands for no file at all, so nothing is created for it.
        if (!c.file.empty()) put(c.file);
        // Existing and being readable as text are two things: an unquoted a,b}5 is there but reads
        // as "", while a missing value gives "" and does not exist. Testing only the text would
        // mix them up.
        EXPECT_EQ(store.valueExists("1"), c.value.has_value());
        EXPECT_EQ(store.readString("1"), c.value.value_or(""));
    }
}

TEST_F(IniStore, EveryOtherLineStaysAsItWas) {
    // Mixes a comment, foreign sections, CR LF and a last line without a line end, all of which
    // have to come through unchanged.
    put("; my notes\r\n[Other]\r\nfoo = bar ; c\r\n\r\n[1.0]\r\nHigh\\1=a}5\r\nHigh\\5=e}1\r\nZ=1\r\n[zzz]\r\nq=1");
    store.writeString("1", "b}6");
    store.writeString("3", "c}4");
    // New lines are sorted as text, not by number, so High\10 lands before High\3. A replaced line
    // keeps its CR LF, while an added one ends in LF.
    store.writeString("10", "j}0");
    EXPECT_EQ(contents(),
              "; my notes\r\n[Other]\r\nfoo = bar ; c\r\n\r\n[1.0]\r\nHigh\\1=b}6\r\nHigh\\10=j}0\nHigh\\3=c}4\n"
              "High\\5=e}1\r\nZ=1\r\n[zzz]\r\nq=1");
}

TEST_F(IniStore, ANewSectionGoesWhereTheDesktopPutsIt) {
    // Sections are placed by name with a blank line between them: [1.0] goes after [0] and before
    // [A]. If the last line lacks its line end, it gets one first, or the new header would be
    // glued to it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "[1.0]\nHigh\\1=v}1\n"},
        {"[A]\nx=1\n", "[1.0]\nHigh\\1=v}1\n\n[A]\nx=1\n"},
        {"[0]\nx=1\n", "[0]\nx=1\n\n[1.0]\nHigh\\1=v}1\n"},
        {"[0]\nx=1", "[0]\nx=1\n\n[1.0]\nHigh\\1=v}1\n"},
        {"[0]\nx=1\n\n[A]\ny=2\n", "[0]\nx=1\n\n[1.0]\nHigh\\1=v}1\n\n[A]\ny=2\n"},
        {"[1.0]", "[1.0]\nHigh\\1=v}1\n"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        fs::remove(path());
        if (!before.empty()) put(before);
        store.writeString("1", "v}1");
        EXPECT_EQ(contents(), after);
    }
}

// A damaged end would swallow a line added there; the new section then goes first.
TEST_F(IniStore, ANewValueIsReadableEvenAfterADamagedEnd) {
    // Two of these ends leave a quote open and one ends in a backslash that continues the line;
    // either would draw an appended line into the old value.
    for (const std::string damaged : {"x=\"open", "[1.0]\nHigh\\0=a\\", "k=1\n[0]\ny=\"z"}) {
        SCOPED_TRACE(damaged);
        put(damaged);
        store.writeString("1", "v}1");
        EXPECT_EQ(store.readString("1"), "v}1");
        // The damaged text itself must still be there byte for byte; the store does not repair it.
        EXPECT_NE(contents().find(damaged), std::string::npos);
    }
    // Lines before the first header belong to no named section. With [1.0] put in front of them
    // they would fall into it, so they get a [General] header of their own.
    put("k=1\nx=\"open");
    store.writeString("1", "v}1");
    EXPECT_EQ(contents(), "[1.0]\nHigh\\1=v}1\n\n[General]\nk=1\nx=\"open");
}

TEST_F(IniStore, RemovingAValueRemovesEveryLineOfIt) {
    // Value 1 is stored twice, as High\1 in [1.0] and as 1 in [1.0/High]. Were only one of them
    // removed, the other would still make the value exist. The emptied section keeps its header.
    put("[1.0]\nHigh\\1=a}1\nHigh\\2=b}2\n[1.0/High]\n1=c}3\n");
    store.removeValue("1");
    EXPECT_FALSE(store.valueExists("1"));
    EXPECT_EQ(contents(), "[1.0]\nHigh\\2=b}2\n[1.0/High]\n");
}

TEST_F(IniStore, OpenKeyCreatesTheFileAndKeepsOne) {
    EXPECT_TRUE(store.openKey());
    EXPECT_TRUE(fs::exists(path()));
    put("[1.0]\nHigh\\1=a}1\n");
    // A second call finds the file present and must not empty it.
    EXPECT_TRUE(store.openKey());
    EXPECT_EQ(store.readString("1"), "a}1");
    // Here the folder itself is missing, which openKey() reports with false.
    EXPECT_FALSE(IniScoreStore((folder() / "no" / "such.ini").string()).openKey());
}

// Random bytes heavy in the characters that matter: reading never fails, and a value
// written afterwards reads back.
TEST_F(IniStore, GarbageIsData) {
    const std::string alphabet = "[]=;,\"\\ \t\r\n\n\nxHigh1.0/%@()\xc3\xa4\xe2\x82\xf0\x9f\xff";
    // The fixed seed yields the same bytes on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string garbage(random() % 400, ' ');
        for (char& c : garbage) c = alphabet[random() % alphabet.size()];
        // Every third round begins with a proper entry for value 1, so that the garbage reaches
        // the value's own parsing and is not just skipped as foreign lines.
        if (round % 3 == 0) garbage = "[1.0]\nHigh\\1=" + garbage;
        put(garbage);
        // The results are ignored, since any text will do as long as reading returns.
        for (int i = 1; i <= 10; ++i) store.readString(std::to_string(i));
        store.writeString("2", "ok}2");
        ASSERT_EQ(store.readString("2"), "ok}2") << garbage;
    }
}

TEST_F(IniStore, ATruncatedFileIsData) {
    std::string full;
    for (int i = 1; i <= 10; ++i) full += "High\\" + std::to_string(i) + "=\"Name, " + std::to_string(i) + "\"}" + std::to_string(i) + "\n";
    full = "[1.0]\n" + full;
    // Runs up to and including the full size, so it covers the empty file, a cut at every single
    // byte and the whole list.
    for (size_t length = 0; length <= full.size(); ++length) {
        put(full.substr(0, length));
        for (int i = 1; i <= 10; ++i) store.readString(std::to_string(i));
        store.writeString("10", "last}0");
        ASSERT_EQ(store.readString("10"), "last}0") << length;
    }
}

TEST_F(IniStore, ATenMegabyteValueRoundTrips) {
    const std::string pieces[] = {"\"", "=", ";", ",", "\n", "\\", "ä"};
    std::string big;
    // Each piece is 999 plain letters and one character that needs care, taken in turn from the
    // seven, so the escapes are spread over the whole length.
    for (size_t i = 0; big.size() < 10'000'000; ++i) big += std::string(999, 'x') + pieces[i % 7];
    big += "}1";
    store.writeString("1", big);
    // Writing another value must carry the large one along unharmed.
    store.writeString("2", "b}2");
    EXPECT_EQ(store.readString("1"), big);
    EXPECT_EQ(store.readString("2"), "b}2");
}

TEST_F(IniStore, AWriteLeavesNoOtherFileAndKeepsPermissions) {
    store.writeString("1", "a}1");
    chmod(path().c_str(), 0600);
    store.writeString("1", "b}2");
    // Neither a lock nor a temporary file may remain once the write has returned.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Wuselix.ini"});
    struct stat st {};
    ASSERT_EQ(stat(path().c_str(), &st), 0);
    // The mask drops the file type bits and leaves only the permissions to compare.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(IniStore, AWriteThroughALinkChangesTheFileItPointsTo) {
    const std::string target = (folder() / "real.ini").string();
    std::ofstream(target) << "[x]\ny=1\n";
    fs::create_symlink(target, path());
    store.writeString("1", "a}1");
    // A write that put a new file in place of the path would turn the link into a plain file.
    // While it is still a link, the read below goes to real.ini.
    EXPECT_TRUE(fs::is_symlink(path()));
    EXPECT_EQ(store.readString("1"), "a}1");
}

TEST_F(IniStore, AWriteSurvivesAKillRightAfterIt) {
    const pid_t pid = child([this] {
        store.writeString("1", "bleibt}42");
        // SIGKILL cannot be caught, so no destructor or buffer flush runs afterwards; the value
        // must have left the process by the time writeString() returns.
        kill(getpid(), SIGKILL);
    });
    // Makes sure the child really died by the signal and did not end normally before it.
    EXPECT_TRUE(WIFSIGNALED(waitFor(pid)));
    EXPECT_EQ(store.readString("1"), "bleibt}42");
}

// Killed at any moment of a write, the file holds the old list or the new one, whole.
TEST_F(IniStore, AKillDuringAWriteNeverLeavesAHalfFile) {
    // Half a megabyte gives each write some duration, so that a kill can fall into it. As each
    // value repeats one letter of its own, a mixture of the two would match neither.
    const std::string a = std::string(500'000, 'a') + "}1", b = std::string(500'000, 'b') + "}2";
    store.writeString("1", a);
    for (int round = 0; round < 8; ++round) {
        const pid_t pid = child([&] {
            for (;;) {
                store.writeString("1", b);
                store.writeString("1", a);
            }
        });
        // The wait grows from 5 to 54 ms over the eight rounds, so the kills hit different
        // moments.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        kill(pid, SIGKILL);
        waitFor(pid);
        const std::string value = store.readString("1");
        ASSERT_TRUE(value == a || value == b) << value.size();
        // The killed writer's lock is left behind; the next writer finds it stale.
    }
}

TEST_F(IniStore, TwoCopiesWritingAtOnceLoseNothing) {
    // Each copy changes only its own place but has to preserve the other's. If one wrote back a
    // list read before the other's change, that change would be lost and a final count of 40 would
    // be missing.
    constexpr int kWrites = 40;
    std::vector<pid_t> copies;
    for (const char* place : {"1", "2"})
        copies.push_back(child([&, place] {
            for (int i = 1; i <= kWrites; ++i) store.writeString(place, std::string(place) + "}" + std::to_string(i));
        }));
    for (pid_t pid : copies) EXPECT_EQ(waitFor(pid), 0);
    EXPECT_EQ(store.readString("1"), "1}" + std::to_string(kWrites));
    EXPECT_EQ(store.readString("2"), "2}" + std::to_string(kWrites));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Wuselix.ini"});
}

TEST_F(IniStore, AWriteWaitsForALivingLockHolder) {
    // The lock lasts as long as the LockFile object, so it is released when the child's function
    // ends after 400 ms.
    const pid_t holder = child([this] {
        const LockFile lock(path() + ".lock");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    while (!fs::exists(path() + ".lock")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = std::chrono::steady_clock::now();
    store.writeString("1", "a}1");
    // Expects only 200 of the 400 ms, because some time passes between the lock's appearance and
    // the start of the measurement.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    waitFor(holder);
    EXPECT_EQ(store.readString("1"), "a}1");
}

TEST_F(IniStore, ALockOfADeadProcessIsTakenOver) {
    // A child that ends at once and has been waited for supplies a process number that was real
    // but is no longer running.
    const pid_t gone = child([] {});
    waitFor(gone);
    char host[256] = {};
    // One byte less than the zero-filled buffer is offered, so the name stays terminated even if
    // it is cut. A process number only means something on its own machine, hence the host name in
    // the lock.
    gethostname(host, sizeof host - 1);
    std::ofstream(path() + ".lock") << gone << "\nwuselix\n" << host << "\n";
    const auto start = std::chrono::steady_clock::now();
    store.writeString("1", "a}1");
    // The write must take the stale lock over promptly instead of sitting out a long wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(store.readString("1"), "a}1");
    EXPECT_FALSE(fs::exists(path() + ".lock"));
}

// The whole program on files of every kind of damage: it starts, a second "Neues Spiel"
// offers the entry and the new game runs.
TEST_F(IniStore, TheGameStartsWhateverTheFileHolds) {
    const std::vector<std::string> files = {
        "",
        "[1.0]\nHigh\\1=Anna}900\nHigh\\2=Be",
        "\x01\xff[[[===\"\\\n;;\n[1.0\nHigh\\1=\"",
        "[1.0]\nHigh\\1=x}99999999999\n",
        "[1.0]\nHigh\\1=x}" + std::string(10'000'000, '7') + "\n",
        "[1.0]\nHigh\\1=" + std::string(10'000'000, 'n') + "}5\n",
    };
    const std::string script = (folder() / "play.wsim").string();
    // The first menu command starts a game and the score is then set to 40, so the second one has
    // a running game to end and brings up the question. Both replies are queued before it, as they
    // are needed while it runs.
    std::ofstream(script) << "keyup Form4 27\nmenu NeuesSpiel1\nset Form1.Punkte.Tag 40\nreply confirm yes\n"
                             "reply input \"Zweite\"\nmenu NeuesSpiel1\nexpect Form1.Shape1.Tag 1\n"
                             "expect Form1.Timer1.Enabled true\n";
    for (const std::string& file : files) {
        // Shortens the trace, since two of the files are about ten megabytes long.
        SCOPED_TRACE(file.substr(0, 40));
        put(file);
        const std::string command = std::string(WUSELIX_SIM) + " --store " + path() + " " + script + " >/dev/null";
        // The runner is a separate process, so a crash shows up here as a nonzero status and does
        // not take the test program down.
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

}  // namespace
