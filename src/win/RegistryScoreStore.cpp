/*
 * Keeps the score list as text values named 1 to 10 under one key of the current user, and guards
 * it with a named mutex that processes using the same subkey share. Reading turns each value into
 * UTF-8 text, or into a marked reason when it cannot be a record. An update reads the list under
 * the lock, lets the caller change a copy, works out the differences and writes just those. Values
 * that are not records are never overwritten or deleted, and a failed write is rolled back.
 */
#include "win/RegistryScoreStore.h"

#include <windows.h>

#include <set>

namespace wuselix {

namespace {

// A handle closed when it goes out of scope.
struct Key {
    HKEY handle = nullptr;
    // The handle stays null when opening failed, and then there is nothing to close.
    ~Key() {
        if (handle) RegCloseKey(handle);
    }
};

// Holds the named mutex for as long as it lives; a copy of the game that died holding it
// leaves it abandoned, which counts as free.
class Lock {
public:
    // Waits at most the given time. When the mutex cannot be created or the wait runs out, held()
    // is false and the caller decides whether to go on.
    Lock(const std::wstring& name, std::chrono::milliseconds wait)
        : mutex_(CreateMutexW(nullptr, FALSE, name.c_str())) {
        if (!mutex_) return;
        const DWORD r = WaitForSingleObject(mutex_, static_cast<DWORD>(wait.count()));
        held_ = r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
    }
    ~Lock() {
        // Only a mutex that was really acquired may be released; the handle is closed in either
        // case.
        if (held_) ReleaseMutex(mutex_);
        if (mutex_) CloseHandle(mutex_);
    }
    // A copy would release the mutex and close its handle a second time.
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return held_; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

// Converts strictly: a lone surrogate gives nullopt instead of a replacement character. The first
// call measures, the second fills. Empty text returns early because the platform call fails on
// length 0, which would look like invalid text.
std::optional<std::string> utf8(std::wstring_view s) {
    if (s.empty()) return std::string();
    const int size = static_cast<int>(s.size());
    const int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

// The counterpart of utf8(), equally strict: malformed UTF-8 gives nullopt.
std::optional<std::wstring> utf16(std::string_view s) {
    if (s.empty()) return std::wstring();
    const int size = static_cast<int>(s.size());
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), size, nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), size, out.data(), n);
    return out;
}

std::string typeName(DWORD type) {
    switch (type) {
    case REG_DWORD: return "REG_DWORD";
    case REG_QWORD: return "REG_QWORD";
    case REG_BINARY: return "REG_BINARY";
    case REG_EXPAND_SZ: return "REG_EXPAND_SZ";
    case REG_MULTI_SZ: return "REG_MULTI_SZ";
    case REG_NONE: return "REG_NONE";
    default: return "Typ " + std::to_string(type);
    }
}

// Only the denied access has words of its own; other codes show their number, so status 2 becomes
// "Fehler 2".
std::string errorText(LSTATUS status) {
    if (status == ERROR_ACCESS_DENIED) return "Zugriff verweigert";
    return "Fehler " + std::to_string(status);
}

// What a value the game cannot have written reads as: its score is the reason.
std::string unreadable(const std::string& reason) { return "}" + reason; }

// The places of the list as they are now; the names of the values that are no records.
struct List {
    ScoreValues values;
    std::set<std::string, std::less<>> foreign;
};

// Reads places 1 to 10. A missing value leaves no entry, so the list may have gaps; one that
// cannot be a record gets its reason as text and its name in foreign, which update() uses to
// protect it.
List readList(HKEY key) {
    List list;
    for (int place = 1; place <= 10; ++place) {
        const std::string name = std::to_string(place);
        const std::wstring valueName = std::to_wstring(place);
        // One unit more than the longest record, for the terminator; a longer value gives
        // ERROR_MORE_DATA.
        std::wstring buffer(RegistryScoreStore::kMaxRecordUnits + 1, L'\0');
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LSTATUS status = RegQueryValueExW(key, valueName.c_str(), nullptr, &type,
                                                reinterpret_cast<BYTE*>(buffer.data()), &bytes);
        if (status == ERROR_FILE_NOT_FOUND) continue;
        std::optional<std::string> record;
        std::string reason;
        if (status == ERROR_MORE_DATA) reason = "der Wert ist zu lang";
        else if (status != ERROR_SUCCESS) reason = "der Wert lässt sich nicht lesen (" + errorText(status) + ")";
        else if (type != REG_SZ) reason = "der Wert ist kein Text, sondern " + typeName(type);
        else if (bytes % sizeof(wchar_t) != 0) reason = "der Wert ist kein gültiger Text";
        else {
            // A registry string may come with or without its terminator, so trailing nulls are
            // cut: "AB" stored in 6 bytes gives 3 units, then 2.
            buffer.resize(bytes / sizeof(wchar_t));
            while (!buffer.empty() && buffer.back() == L'\0') buffer.pop_back();
            record = utf8(buffer);
            if (!record) reason = "der Wert ist kein gültiger Text";
        }
        if (record) {
            list.values[name] = *record;
        } else {
            list.values[name] = unreadable(reason);
            list.foreign.insert(name);
        }
    }
    return list;
}

// Writes the text, or deletes the value when there is none. The name is used unchecked and must be
// valid UTF-8: update() tests the names it sets, and those it deletes come from readList().
LSTATUS writeValue(HKEY key, const std::string& name, const std::optional<std::wstring>& text) {
    const std::optional<std::wstring> valueName = utf16(name);
    if (!text) return RegDeleteValueW(key, valueName->c_str());
    // The size counts the terminator: "AB" takes (2 + 1) * 2 = 6 bytes.
    const auto bytes = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, valueName->c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()), bytes);
}

}  // namespace

RegistryScoreStore::RegistryScoreStore(std::wstring subkey) : subkey_(std::move(subkey)) {
    // A mutex name may not hold a backslash beyond its namespace.
    std::wstring name = subkey_;
    // The subkey A\B gives the mutex Local\Wuselix:A/B; the same subkey always gives the same
    // name, which is what makes processes in one session share the lock.
    for (wchar_t& c : name)
        if (c == L'\\') c = L'/';
    mutexName_ = L"Local\\Wuselix:" + name;
}

std::string RegistryScoreStore::where() const {
    return "HKEY_CURRENT_USER\\" + utf8(subkey_).value_or("?");
}

ScoreValues RegistryScoreStore::read() {
    // Without the lock (another copy holding it far too long) the list is read as it is.
    const Lock lock(mutexName_, kLockWait);
    // Declared after the lock, so it is destroyed first: the key is closed before another process
    // may enter.
    Key key;
    const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, KEY_QUERY_VALUE, &key.handle);
    // A key that does not exist yet is an empty list, not an error; any other failure shows its
    // reason at place 1.
    if (status == ERROR_FILE_NOT_FOUND) return {};
    if (status != ERROR_SUCCESS)
        return {{"1", unreadable("der Schlüssel lässt sich nicht lesen (" + errorText(status) + ")")}};
    return readList(key.handle).values;
}

// Returns nullopt on success, also when nothing changed. Unlike read(), it refuses to go on
// without the lock, since two writers could otherwise overwrite each other's changes.
std::optional<StoreFailure> RegistryScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    const Lock lock(mutexName_, kLockWait);
    if (!lock.held()) return StoreFailure{where(), "sie ist von einem anderen Programm gesperrt"};
    Key key;
    const LSTATUS opened = RegCreateKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key.handle, nullptr);
    if (opened != ERROR_SUCCESS)
        return StoreFailure{where(), "der Schlüssel lässt sich nicht öffnen (" + errorText(opened) + ")"};

    const List before = readList(key.handle);
    ScoreValues after = before.values;
    // Runs with the lock held and on a copy, so before still shows what the registry holds, for
    // the comparison and the rollback.
    change(after);

    // The changes, checked in full before the first is written.
    std::vector<std::pair<std::string, std::optional<std::wstring>>> writes;
    const auto keptForeign = [&](const std::string& name) {
        return StoreFailure{where(), "der Wert " + name + " ist kein Eintrag des Spiels und bleibt"};
    };
    // First the removals: a name that was there and is gone from after.
    for (const auto& [name, value] : before.values)
        if (!after.contains(name)) {
            if (before.foreign.contains(name)) return keptForeign(name);
            writes.emplace_back(name, std::nullopt);
        }
    for (const auto& [name, value] : after) {
        const auto old = before.values.find(name);
        // Unchanged values are skipped ahead of the foreign test, so a foreign value left alone
        // does not block changes to the other places.
        if (old != before.values.end() && old->second == value) continue;
        if (before.foreign.contains(name)) return keptForeign(name);
        std::optional<std::wstring> text = utf16(value);
        if (!text || !utf16(name)) return StoreFailure{where(), "der Eintrag ist kein gültiger Text"};
        writes.emplace_back(name, std::move(text));
    }
    if (writes.empty()) return std::nullopt;

    // A write that fails puts back what was written before it, so the list stays whole.
    for (size_t i = 0; i < writes.size(); ++i) {
        const LSTATUS status = writeValue(key.handle, writes[i].first, writes[i].second);
        if (status == ERROR_SUCCESS) continue;
        // Undoes the writes before the failed one: a changed or removed value gets its old text, a
        // newly added one is deleted. If places 1 and 2 were written and 3 fails, 1 and 2 are
        // restored.
        for (size_t j = 0; j < i; ++j) {
            const auto old = before.values.find(writes[j].first);
            writeValue(key.handle, writes[j].first,
                       old == before.values.end() ? std::nullopt : utf16(old->second));
        }
        return StoreFailure{where(), "sie lässt sich nicht schreiben (" + errorText(status) + ")"};
    }
    // Forces the changes to disk now; the system would otherwise write them some time later.
    const LSTATUS flushed = RegFlushKey(key.handle);
    if (flushed != ERROR_SUCCESS)
        return StoreFailure{where(), "sie lässt sich nicht sichern (" + errorText(flushed) + ")"};
    return std::nullopt;
}

}  // namespace wuselix
