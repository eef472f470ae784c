// The highscore list in the registry: what it writes (UTF-16 strings), values it did not
// write, keys it cannot create or write, and two writers at once.
#include <windows.h>
#include <sddl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GameCopy.h"
#include "support/StrToInt.h"
#include "store/RegistryScoreStore.h"

using namespace wuselix;

namespace {

const std::wstring kTestKey = L"Software\\Hummelei\\WuselixTest\\1.0\\High";

void setRaw(const std::wstring& name, DWORD type, const void* data, DWORD bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void setText(const std::wstring& name, const std::wstring& text) {
    setRaw(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// A value as the registry holds it: its type and its bytes.
struct Raw {
    DWORD type = 0;
    std::vector<BYTE> bytes;
    bool operator==(const Raw&) const = default;
};

std::optional<Raw> raw(const std::wstring& name) {
    std::vector<BYTE> bytes(8192);
    DWORD type = 0, size = static_cast<DWORD>(bytes.size());
    if (RegGetValueW(HKEY_CURRENT_USER, kTestKey.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
                     bytes.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    bytes.resize(size);
    return Raw{type, bytes};
}

std::wstring wide(const Raw& r) {
    return std::wstring(reinterpret_cast<const wchar_t*>(r.bytes.data()), r.bytes.size() / sizeof(wchar_t));
}

class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Hummelei\\WuselixTest"); }
    void TearDown() override { SetUp(); }

    // An update that sets one value.
    static std::optional<StoreFailure> put(RegistryScoreStore& s, const std::string& name,
                                           const std::string& v) {
        return s.update([&](ScoreValues& values) { values[name] = v; });
    }

    // Another copy of the game holding the list, Anna's entry written, until release comes.
    static std::thread anotherCopyHolding(std::shared_future<void> release) {
        std::promise<void> entered;
        std::thread holder([&entered, release] {
            RegistryScoreStore other(kTestKey);
            other.update([&](ScoreValues& v) {
                v["1"] = "Anna}900";
                entered.set_value();
                release.wait();
            });
        });
        entered.get_future().wait();
        return holder;
    }

    RegistryScoreStore store{kTestKey};
};

TEST_F(RegistryStore, AMissingKeyIsAnEmptyListAndTheFirstEntryCreatesIt) {
    EXPECT_TRUE(store.read().empty());
    ASSERT_EQ(put(store, "1", "Jürgen}500"), std::nullopt);
    // A string value in UTF-16 with its terminating zero: the umlaut is one character.
    const auto value = raw(L"1");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(wide(*value), std::wstring(L"J\u00fcrgen}500") + L'\0');
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "Jürgen}500"}}));
}

TEST_F(RegistryStore, ValuesWrittenByOthersAreReadAsUTF16) {
    setText(L"1", L"Zo\u00eb \u00c4rger}900");
    setText(L"2", L"}7");  // an empty name
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "Zoë Ärger}900"}, {"2", "}7"}}));
}

TEST_F(RegistryStore, AnUpdateMovesAndAddsInOneTransaction) {
    setText(L"1", L"Anna}900");
    setText(L"2", L"Bernd}100");
    ASSERT_EQ(store.update([](ScoreValues& v) {
        v["3"] = v["2"];
        v["2"] = "Clara}300";
    }),
              std::nullopt);
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "Anna}900"}, {"2", "Clara}300"}, {"3", "Bernd}100"}}));
}

// Values the game cannot have written: each reads as a record whose score is no number,
// so the game tells it like any damaged record, and no update overwrites or moves it.
TEST_F(RegistryStore, AForeignValueReadsAsDamagedAndIsNeverOverwritten) {
    const DWORD number = 7;
    const BYTE binary[] = {1, 2, 3};
    const std::wstring longText(RegistryScoreStore::kMaxRecordUnits + 1, L'x');
    const wchar_t oddText[] = L"Anna}9";
    struct Case {
        const char* what;
        DWORD type;
        const void* data;
        DWORD bytes;
        std::string reason;
    } cases[] = {
        {"DWORD", REG_DWORD, &number, sizeof number, "der Wert ist kein Text, sondern REG_DWORD"},
        {"binary", REG_BINARY, binary, sizeof binary, "der Wert ist kein Text, sondern REG_BINARY"},
        {"over-long", REG_SZ, longText.c_str(), static_cast<DWORD>((longText.size() + 1) * sizeof(wchar_t)),
         "der Wert ist zu lang"},
        {"odd length", REG_SZ, oddText, 5, "der Wert ist kein gültiger Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        setText(L"1", L"Anna}900");
        setRaw(L"2", c.type, c.data, c.bytes);
        const Raw before = *raw(L"2");

        const ScoreValues values = store.read();
        ASSERT_TRUE(values.contains("2"));
        EXPECT_EQ(values.at("2"), "}" + c.reason);
        EXPECT_EQ(StrToInt(c.reason), std::nullopt);  // the score the game reads

        // The entry walk moving it down, and a plain overwrite: both fail and write nothing.
        const auto moved = store.update([](ScoreValues& v) {
            v["2"] = v["1"];
            v["1"] = "Clara}1000";
        });
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->where, "HKEY_CURRENT_USER\\Software\\Hummelei\\WuselixTest\\1.0\\High");
        EXPECT_EQ(moved->reason, "der Wert 2 ist kein Eintrag des Spiels und bleibt");
        EXPECT_TRUE(put(store, "2", "Clara}1000"));
        EXPECT_TRUE(store.update([](ScoreValues& v) { v.erase("2"); }));
        EXPECT_EQ(raw(L"2"), before);
        EXPECT_EQ(wide(*raw(L"1")), std::wstring(L"Anna}900") + L'\0');

        // Places around it stay writable.
        EXPECT_EQ(put(store, "3", "Clara}50"), std::nullopt);
        EXPECT_EQ(raw(L"2"), before);
    }
}

TEST_F(RegistryStore, AKeyThatCannotBeCreatedIsAFailedWrite) {
    // Below a volatile key only volatile keys may be created.
    HKEY parent = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Hummelei\\WuselixTest", 0, nullptr,
                              REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &parent, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(parent);
    RegistryScoreStore below(L"Software\\Hummelei\\WuselixTest\\High");
    const auto failure = put(below, "1", "Anna}900");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->where, "HKEY_CURRENT_USER\\Software\\Hummelei\\WuselixTest\\High");
    EXPECT_EQ(failure->reason.rfind("der Schlüssel lässt sich nicht öffnen (", 0), 0u) << failure->reason;
    EXPECT_TRUE(below.read().empty());
}

// A key its owner may only read: the update fails in the file store's words, the list stays.
TEST_F(RegistryStore, AKeyThatMayOnlyBeReadIsReadOnly) {
    setText(L"1", L"Anna}900");
    auto allow = [](const wchar_t* rights) {
        PSECURITY_DESCRIPTOR sd = nullptr;
        ASSERT_TRUE(
            ConvertStringSecurityDescriptorToSecurityDescriptorW(rights, SDDL_REVISION_1, &sd, nullptr));
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kTestKey.c_str(), 0, WRITE_DAC, &key), ERROR_SUCCESS);
        EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, sd), ERROR_SUCCESS);
        RegCloseKey(key);
        LocalFree(sd);
    };
    allow(L"D:P(A;;KR;;;WD)");
    const auto failure = put(store, "2", "Bernd}100");
    const ScoreValues values = store.read();
    allow(L"D:P(A;;KA;;;WD)");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "der Schlüssel ist schreibgeschützt");
    EXPECT_EQ(values, (ScoreValues{{"1", "Anna}900"}}));
}

TEST_F(RegistryStore, TextThatIsNoUTF8IsRefusedAndNothingWritten) {
    setText(L"1", L"Anna}900");
    const auto failure = store.update([](ScoreValues& v) {
        v["1"] = "Bernd}800";
        v["2"] = "\xff}5";
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "der Eintrag ist kein gültiger Text");
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "Anna}900"}}));
}

// Two copies of the game entering at once: each update reads the list afresh under the
// lock, so no entry is lost.
TEST_F(RegistryStore, UpdatesOfTwoWritersAtOnceAllCount) {
    constexpr int kEach = 40;
    auto writer = [] {
        RegistryScoreStore mine(kTestKey);
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(mine.update([](ScoreValues& v) {
                const int count = v.contains("1") ? std::stoi(v["1"]) : 0;
                std::this_thread::yield();
                v["1"] = std::to_string(count + 1);
            }),
                      std::nullopt);
    };
    std::thread a(writer), b(writer);
    a.join();
    b.join();
    EXPECT_EQ(store.read().at("1"), std::to_string(2 * kEach));
}

TEST_F(RegistryStore, AWriterHoldingTheLockTooLongMakesTheUpdateFail) {
    std::promise<void> release;
    std::thread holder = anotherCopyHolding(release.get_future().share());
    const auto failure = put(store, "2", "Bernd}100");
    release.set_value();
    holder.join();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "sie ist von einem anderen Programm gesperrt");
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "Anna}900"}}));
}

// While another copy holds the list, the update and the read wait through the shell's loop
// (the Windows program runs its messages there) and go on as soon as it lets go.
TEST_F(RegistryStore, WaitingForAnotherCopyRunsTheShellsLoop) {
    for (const bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "a read" : "an update");
        std::promise<void> release;
        std::thread holder = anotherCopyHolding(release.get_future().share());
        int turns = 0;
        store.waitWhileLocked = [&](std::chrono::milliseconds) {
            if (++turns == 20) release.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        if (reading) {  // the list as the other copy left it
            EXPECT_EQ(store.read(), (ScoreValues{{"1", "Anna}900"}, {"2", "Bernd}100"}}));
        } else {
            EXPECT_EQ(put(store, "2", "Bernd}100"), std::nullopt);
        }
        EXPECT_GE(turns, 20);
        holder.join();
        store.waitWhileLocked = nullptr;
    }
    EXPECT_EQ(store.read(), (ScoreValues{{"1", "Anna}900"}, {"2", "Bernd}100"}}));
}

// Run in a program of its own by the test below, which kills it: a copy of the game entering
// score after score, each one taking first place in a full list.
TEST(RegistryWriter, DISABLED_EntersUntilKilled) {
    RegistryScoreStore mine(kTestKey);
    test::Copy game(mine);
    for (int k = 1;; ++k) game.enter(1000 + k, "K" + std::to_string(k));
}

// The names of the list's records, place by place.
std::vector<std::string> names(const ScoreValues& values) {
    std::vector<std::string> out;
    for (int place = 1; place <= 10; ++place)
        if (auto it = values.find(std::to_string(place)); it != values.end())
            out.push_back(it->second.substr(0, it->second.find('}')));
    return out;
}

// A copy of the game killed in the middle of an entry, at a random moment between its
// journal's first write and its last: the list is the one before that entry or after it,
// for every reader and for the next writer, who finishes what was left. The number of
// trials is WUSELIX_REGISTRY_KILLS (the soak runs more).
TEST_F(RegistryStore, ACopyKilledInTheMiddleOfAnEntryLosesNoRecord) {
    const char* set = std::getenv("WUSELIX_REGISTRY_KILLS");
    const int trials = set ? std::atoi(set) : 30;
    wchar_t self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::mt19937 random(23);
    int lost = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        SetUp();
        for (int p = 1; p <= 10; ++p)
            setText(std::to_wstring(p), L"P" + std::to_wstring(p) + L"}" + std::to_wstring(110 - 10 * p));
        std::wstring command = L"\"" + std::wstring(self) +
            L"\" --gtest_filter=RegistryWriter.DISABLED_EntersUntilKilled --gtest_also_run_disabled_tests";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child = {};
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                   nullptr, nullptr, &startup, &child));
        // Into its first entries; then, as soon as it has written a new first place, a
        // moment later: in the middle of that entry's writes.
        const int skip = static_cast<int>(random() % 20);
        std::optional<Raw> first = raw(L"1");
        for (int entries = 0; entries <= skip && WaitForSingleObject(child.hProcess, 0) == WAIT_TIMEOUT;) {
            std::optional<Raw> now = raw(L"1");
            entries += now != first;
            first = std::move(now);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 300);
        while (std::chrono::steady_clock::now() < until) {}
        TerminateProcess(child.hProcess, 9);
        WaitForSingleObject(child.hProcess, INFINITE);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);

        // Every reader sees the newest entries whole on top of the oldest records.
        const std::vector<std::string> read = names(store.read());
        int n = 0;
        for (const std::string& name : read)
            if (name.starts_with("K")) n = std::max(n, std::atoi(name.c_str() + 1));
        std::vector<std::string> expected;
        for (int k = n; k >= 1 && static_cast<int>(expected.size()) < 10; --k)
            expected.push_back("K" + std::to_string(k));
        for (int p = 1; expected.size() < 10; ++p) expected.push_back("P" + std::to_string(p));
        lost += read != expected;
        EXPECT_EQ(read, expected);
        // The next writer finishes what the killed one left: the places are that list, no journal.
        ASSERT_EQ(put(store, "11", "x}0"), std::nullopt);
        EXPECT_FALSE(raw(L"Journal").has_value());
        ScoreValues stored;
        for (int p = 1; p <= 10; ++p)
            if (auto value = raw(std::to_wstring(p))) {
                const std::wstring text = wide(*value);  // the names are ASCII
                stored[std::to_string(p)] =
                    std::string(text.begin(), text.begin() + static_cast<long>(text.find(L'\0')));
            }
        EXPECT_EQ(names(stored), expected);
    }
    std::printf("registry kills: %d trials, %d with a record lost or doubled\n", trials, lost);
}

}  // namespace
