// The list file as QSettings lays it out: what the store writes QSettings would have written
// byte for byte, and a rewrite keeps what an older or hand-edited file holds.
#include <stdlib.h>

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QtReads.h"
#include "store/FileScoreStore.h"

using namespace wuselix;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

class ListFile : public ::testing::Test {
protected:
    ~ListFile() override { fs::remove_all(folder_); }
    fs::path file(const std::string& name = "Wuselix.ini") const { return folder_ / name; }
    void put(const std::string& contents) const { std::ofstream(file(), std::ios::binary) << contents; }

private:
    static fs::path newFolder() {
        std::string dir = (fs::temp_directory_path() / "wuselix-list-XXXXXX").string();
        return mkdtemp(dir.data());
    }
    fs::path folder_ = newFolder();

protected:
    FileScoreStore store{file().string()};
};

TEST_F(ListFile, TheFileIsWhatQSettingsWouldWrite) {
    // clang-format off
    const std::vector<ScoreValues> lists = {
        {{"1", "incognito}245"}},
        {{"1", "a}10"}, {"2", "b}9"}, {"3", "c}8"}, {"4", "d}7"}, {"5", "e}6"}, {"6", "f}5"}, {"7", "g}4"},
         {"8", "h}3"}, {"9", "i}2"}, {"10", "j}1"}},
        {{"1", "Jörg Ümläut ß€}8"}, {"2", "日本語😀}9"}, {"3", "\u0080\u009f\uffff}1"}},
        {{"1", "a,b}1"}, {"2", "a;b}2"}, {"3", "a=b}3"}, {"4", " lead}4"}, {"5", "trail }5"}, {"6", "}6"}},
        {{"1", "q\"uo\\te}1"}, {"2", "t\tab\nnl\rcr\a\b\f\v}2"}, {"3", "\x1f" "f\x01" "9z\x7f}3"}},
        {{"1", "@at}1"}, {"2", "@@x}2"}, {"3", "@String(x)}3"}, {"4", "@ByteArray(y)}4"}, {"5", ""}},
        {{"1", std::string("a\0" "5b}1", 6)}, {"2", std::string("\0\0" "1}2", 5)}, {"3", std::string("@\0}3", 4)}},
    };
    // clang-format on
    int n = 0;
    for (const ScoreValues& list : lists) {
        SCOPED_TRACE(list.begin()->second);
        fs::remove(file());
        const std::string qtFile = "qt" + std::to_string(++n) + ".ini";
        ASSERT_EQ(store.update([&](ScoreValues& v) { v = list; }), std::nullopt);
        {
            QSettings qt(qs(file(qtFile).string()), QSettings::IniFormat);
            qt.beginGroup("1.0/High");
            for (const auto& [key, value] : list) qt.setValue(qs(key), qs(value));
        }
        EXPECT_EQ(slurp(file()), slurp(file(qtFile)));
        EXPECT_EQ(store.read(), list);
    }
}

// What older programs and hand edits leave, read and then rewritten by an entry at place 9.
TEST_F(ListFile, ARewriteKeepsWhatItCan) {
    struct Case {
        const char* what;
        std::string contents;
        ScoreValues read;  // before the entry
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a name in Latin-1", "[1.0]\nHigh\\1=J\xf6rg \xe9t\xe9}5\n", {{"1", "Jörg été}5"}}},
        {"Latin-1 beside UTF-8", "[1.0]\nHigh\\1=J\xc3\xb6rg \xb5}5\n", {{"1", "Jörg µ}5"}}},
        {"Latin-1 in quotes and escapes", "[1.0]\nHigh\\1=\"\xe4,\\x41\"}5\n", {{"1", "ä,A}5"}}},
        {"a key twice", "[1.0]\nHigh\\1=a}9\nHigh\\2=b}8\nHigh\\1=c}7\n",
         {{"1", "c}7"}, {"2", "b}8"}, {"3", "a}9"}}},
        {"a key twice in both spellings", "[1.0]\nHigh/1=a}9\nHigh\\1=c}7\n", {{"1", "c}7"}, {"2", "a}9"}}},
        {"the section twice", "[1.0]\nHigh\\1=a}9\n\n[1.0]\nHigh\\1=c}7\n", {{"1", "c}7"}, {"2", "a}9"}}},
        {"a key twice in a full list",
         "[1.0]\nHigh\\1=x}1\nHigh\\1=a}10\nHigh\\2=b}9\nHigh\\3=c}8\nHigh\\4=d}7\nHigh\\5=e}6\nHigh\\6=f}5\n"
         "High\\7=g}4\nHigh\\8=h}3\nHigh\\9=i}2\nHigh\\10=j}1\n",
         {{"1", "a}10"}, {"2", "b}9"}, {"3", "c}8"}, {"4", "d}7"}, {"5", "e}6"}, {"6", "f}5"}, {"7", "g}4"},
          {"8", "h}3"}, {"9", "i}2"}, {"10", "j}1"}, {"11", "x}1"}}},
        {"a line ended by CR LF", "[1.0]\r\nHigh\\1=a}9\r\n", {{"1", "a}9"}}},
        {"a comment after a value", "[1.0]\nHigh\\1=a}9 ; old\n", {{"1", "a}9"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.contents);
        EXPECT_EQ(store.read(), c.read);
        ASSERT_EQ(store.update([](ScoreValues& v) { v["9"] = "neu}1"; }), std::nullopt);
        ScoreValues expected = c.read;
        expected["9"] = "neu}1";
        EXPECT_EQ(store.read(), expected);
        EXPECT_EQ(qtReads(file()), expected);
    }
}

// Sections and keys that are not the list stay as they were, byte for byte where they read
// alike to every reader; a line that would swallow the next one is written in its plain form.
TEST_F(ListFile, EverythingBesideTheListStays) {
    put("top=1\n\n[Other]\nname=J\xf6rg\nsemi=\"a;b\" ; note\n; a comment\n\n[1.0]\nHigh\\1=a}5\nZ=1\n"
        "[Open]\nq=\"open\nnext=2\n");
    ASSERT_EQ(store.update([](ScoreValues& v) { v["2"] = "b}4"; }), std::nullopt);
    EXPECT_EQ(slurp(file()),
              "top=1\n\n[Other]\nname=J\xf6rg\nsemi=\"a;b\"\n\n[1.0]\nHigh\\1=a}5\nHigh\\2=b}4\nZ=1\n"
              "\n[Open]\nq=open\nnext=2\n");
    QSettings settings(qs(file().string()), QSettings::IniFormat);
    EXPECT_EQ(qtReads(file()), (ScoreValues{{"1", "a}5"}, {"2", "b}4"}}));
    EXPECT_EQ(settings.value("Open/next").toString(), "2");
    EXPECT_EQ(settings.value("1.0/Z").toString(), "1");
}

// Headers the game did not write, as QSettings reads them: every record stays through an entry,
// and nothing is kept aside, as nothing was left unread.
TEST_F(ListFile, HeadersReadAsQSettingsReadsThem) {
    const std::string records = "High\\1=Anna}900\nHigh\\2=Bernd}500\nHigh\\3=Clara}100\n";
    const ScoreValues before = {{"1", "Anna}900"}, {"2", "Bernd}500"}, {"3", "Clara}100"}};
    const std::vector<std::string> files = {
        "\xEF\xBB\xBF[1.0]\n" + records,
        std::string("[1.0]\0\n", 7) + records,
        "[1.0]x\n" + records,
        "[1.0\n" + records,
        "  [ 1.0 ]  \n" + records,
        "[1.0] ; a comment\n" + records,
        "[General]\n[1.0]\n" + records,
        "[1.0\\High]\n1=Anna}900\n2=Bernd}500\n3=Clara}100\n",
    };
    for (const std::string& contents : files) {
        SCOPED_TRACE(contents);
        put(contents);
        ASSERT_EQ(qtReads(file()), before);  // the fixture is a list QSettings reads whole
        EXPECT_EQ(store.read(), before);
        ASSERT_EQ(store.update([](ScoreValues& v) { v["4"] = "Dora}50"; }), std::nullopt);
        ScoreValues after = before;
        after["4"] = "Dora}50";
        EXPECT_EQ(qtReads(file()), after);
        EXPECT_EQ(store.read(), after);
        EXPECT_FALSE(fs::exists(file("Wuselix.ini.damaged")));
    }
}

// A file the game cannot read whole: the entry keeps it beside the new list as it was, says
// so once, and the records it could read stay in the list.
TEST_F(ListFile, WhatCannotBeReadIsKeptBesideTheListAndToldOnce) {
    std::mt19937 random(25);
    std::string junk(4096, ' ');
    for (char& c : junk) c = static_cast<char>(random());
    struct Case {
        std::string contents;
        ScoreValues readable;
        int line;
    };
    const std::vector<Case> cases = {
        {junk, store.read(), 0},
        {"[1.0]\nHigh\\1=Anna}900\nno entry at all\nHigh\\2=Bernd}500\n",
         {{"1", "Anna}900"}, {"2", "Bernd}500"}},
         3},
        {"[1.0]\n=Anna}900\nHigh\\2=Bernd}500\n", {{"2", "Bernd}500"}}, 2},
        {"[1.0\"]\nHigh\\1=Anna}900\n", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents.substr(0, 60));
        for (const auto& e : fs::directory_iterator(file().parent_path())) fs::remove(e.path());
        put(c.contents);
        const ScoreValues readable = store.read();
        if (c.line) {
            EXPECT_EQ(readable, c.readable);
        }
        const auto told = store.update([](ScoreValues& v) { v["9"] = "Neu}1"; });
        ASSERT_NE(told, std::nullopt);
        EXPECT_EQ(told->where, file().string());
        EXPECT_EQ(told->kept, file().string() + ".damaged");
        if (c.line) {
            EXPECT_EQ(told->reason, "Zeile " + std::to_string(c.line) + " ist kein Eintrag");
        }
        EXPECT_EQ(slurp(file("Wuselix.ini.damaged")), c.contents);
        ScoreValues after = readable;
        after["9"] = "Neu}1";
        EXPECT_EQ(qtReads(file()), after);
        // Told once: the list now holds only what it can read.
        EXPECT_EQ(store.update([](ScoreValues& v) { v["10"] = "Noch}0"; }), std::nullopt);
        // A second damaged file never replaces the first one kept.
        put(c.contents);
        EXPECT_EQ(store.update([](ScoreValues& v) { v["9"] = "Neu}2"; })->kept,
                  file().string() + ".damaged.2");
        EXPECT_EQ(slurp(file("Wuselix.ini.damaged")), c.contents);
    }
}

}  // namespace
