#include "store/RegistryScoreStore.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <system_error>

#include "store/PlaceMedium.h"
#include "store/ScoreTransaction.h"

namespace wuselix {

namespace {

// A key handle, closed at the latest when it goes out of scope.
struct Key {
    HKEY handle = nullptr;
    ~Key() { close(); }
    void close() {
        if (handle) RegCloseKey(handle);
        handle = nullptr;
    }
};

// Holds the named mutex for as long as it lives; a copy of the game that died holding it
// leaves it abandoned, which counts as free. While another holds it, pause (empty: a plain
// wait) runs between tries.
class Lock {
public:
    Lock(const std::wstring& name, std::chrono::milliseconds wait, const LockWait& pause = {})
        : mutex_(CreateMutexW(nullptr, FALSE, name.c_str())) {
        if (!mutex_) return;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            const DWORD r = WaitForSingleObject(
                mutex_, pause ? 0 : static_cast<DWORD>(std::max<int64_t>(0, left.count())));
            held_ = r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
            if (held_ || r != WAIT_TIMEOUT || !pause || left.count() <= 0) return;
            pause(std::min(left, std::chrono::milliseconds(5)));
        }
    }
    ~Lock() {
        if (held_) ReleaseMutex(mutex_);
        if (mutex_) CloseHandle(mutex_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return held_; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

std::optional<std::string> utf8(std::wstring_view s) {
    if (s.empty()) return std::string();
    const int size = static_cast<int>(s.size());
    const int n =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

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

std::string errorText(LSTATUS status) {
    if (status == ERROR_ACCESS_DENIED) return "Zugriff verweigert";
    return "Fehler " + std::to_string(status);
}

// Why a call that writes failed: in the file store's words where the cause is the same,
// else what was being done and the code.
std::string writeReason(LSTATUS status, const std::string& doing) {
    switch (status) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return failureReason(std::make_error_code(std::errc::no_space_on_device));
    case ERROR_WRITE_PROTECT: return failureReason(std::make_error_code(std::errc::read_only_file_system));
    case ERROR_REGISTRY_IO_FAILED: return failureReason(std::make_error_code(std::errc::io_error));
    case ERROR_ACCESS_DENIED: return "der Schlüssel ist schreibgeschützt";
    default: return doing + " (" + errorText(status) + ")";
    }
}

// The places of the list as they are now; the names of the values that are no records.
struct List {
    ScoreValues values;
    std::set<std::string, std::less<>> foreign;
};

List readList(HKEY key) {
    List list;
    for (int place = 1; place <= 10; ++place) {
        const std::string name = std::to_string(place);
        const std::wstring valueName = std::to_wstring(place);
        std::wstring buffer(RegistryScoreStore::kMaxRecordUnits + 1, L'\0');
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LSTATUS status = RegQueryValueExW(key, valueName.c_str(), nullptr, &type,
                                                reinterpret_cast<BYTE*>(buffer.data()), &bytes);
        if (status == ERROR_FILE_NOT_FOUND) continue;
        std::optional<std::string> record;
        std::string reason;
        if (status == ERROR_MORE_DATA)
            reason = "der Wert ist zu lang";
        else if (status != ERROR_SUCCESS)
            reason = "der Wert lässt sich nicht lesen (" + errorText(status) + ")";
        else if (type != REG_SZ)
            reason = "der Wert ist kein Text, sondern " + typeName(type);
        else if (bytes % sizeof(wchar_t) != 0)
            reason = "der Wert ist kein gültiger Text";
        else {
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

LSTATUS writeValue(HKEY key, const std::wstring& name, const std::optional<std::wstring>& text) {
    if (!text) {
        const LSTATUS status = RegDeleteValueW(key, name.c_str());
        return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
    }
    const auto bytes = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()), bytes);
}

// The value beside the places that holds an entry's journal while it is written.
constexpr wchar_t kJournal[] = L"Journal";

// The key for one transaction: locked through the named mutex, opened (created when
// missing) and read afresh after the lock, written place by place behind a journal.
class RegistryMedium : public PlaceMedium {
public:
    RegistryMedium(std::string where, const std::wstring& subkey, const std::wstring& mutexName,
                   const LockWait& pause = {})
        : where_(std::move(where)), subkey_(subkey), mutexName_(mutexName), pause_(pause) {}

    std::string where() const override { return where_; }

    std::optional<std::string> lock() override {
        lock_.emplace(mutexName_, RegistryScoreStore::kLockWait, pause_);
        if (!lock_->held()) return std::string(kLockedByAnother);
        return std::nullopt;
    }

    void unlock() override {
        key_.close();
        lock_.reset();
    }

    // The list as a reader sees it, with the lock held or not; status for a key that is not there.
    LSTATUS readOnly(ScoreValues& values, std::optional<std::string>& reason) {
        const LSTATUS status =
            RegOpenKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, KEY_QUERY_VALUE, &key_.handle);
        if (status == ERROR_SUCCESS) reason = readThrough(values);
        return status;
    }

protected:
    std::optional<std::string> readPlaces(ScoreValues& values) override {
        if (!key_.handle) {
            const LSTATUS opened =
                RegCreateKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_.handle, nullptr);
            if (opened != ERROR_SUCCESS) return writeReason(opened, "der Schlüssel lässt sich nicht öffnen");
        }
        list_ = readList(key_.handle);
        values = list_.values;
        return std::nullopt;
    }

    std::optional<std::string> readJournal(std::optional<std::string>& journal) override {
        DWORD type = 0, bytes = 0;
        LSTATUS status = RegQueryValueExW(key_.handle, kJournal, nullptr, &type, nullptr, &bytes);
        if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
        std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
        if (status == ERROR_SUCCESS)
            status = RegQueryValueExW(key_.handle, kJournal, nullptr, &type,
                                      reinterpret_cast<BYTE*>(text.data()), &bytes);
        if (status != ERROR_SUCCESS) return "das Journal lässt sich nicht lesen (" + errorText(status) + ")";
        text.resize(bytes / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0') text.pop_back();
        journal = type == REG_SZ ? utf8(text) : std::nullopt;
        if (!journal) journal = std::string();  // no journal the game wrote: it reads as unreadable
        return std::nullopt;
    }

    std::optional<std::string> writeJournal(const std::optional<std::string>& journal) override {
        const LSTATUS status = writeValue(key_.handle, kJournal, journal ? utf16(*journal) : std::nullopt);
        if (status != ERROR_SUCCESS) return writeReason(status, "sie lässt sich nicht schreiben");
        return flush();
    }

    std::optional<std::string> writePlace(const std::string& name,
                                          const std::optional<std::string>& value) override {
        const LSTATUS status = writeValue(key_.handle, *utf16(name), value ? utf16(*value) : std::nullopt);
        if (status != ERROR_SUCCESS) return writeReason(status, "sie lässt sich nicht schreiben");
        return std::nullopt;
    }

    std::optional<std::string> flush() override {
        const LSTATUS flushed = RegFlushKey(key_.handle);
        if (flushed != ERROR_SUCCESS) return writeReason(flushed, "sie lässt sich nicht sichern");
        return std::nullopt;
    }

    // A value that is not the game's is never overwritten, and every text is checked before
    // the first is written.
    std::optional<std::string> refused(const ScoreValues& before, const ScoreValues& values) override {
        const auto keptForeign = [](const std::string& name) {
            return "der Wert " + name + " ist kein Eintrag des Spiels und bleibt";
        };
        for (const auto& [name, value] : before)
            if (!values.contains(name) && list_.foreign.contains(name)) return keptForeign(name);
        for (const auto& [name, value] : values) {
            const auto old = before.find(name);
            if (old != before.end() && old->second == value) continue;
            if (list_.foreign.contains(name)) return keptForeign(name);
            if (!utf16(value) || !utf16(name)) return "der Eintrag ist kein gültiger Text";
        }
        return std::nullopt;
    }

private:
    std::string where_;
    const std::wstring& subkey_;
    const std::wstring& mutexName_;
    LockWait pause_;
    std::optional<Lock> lock_;
    Key key_;
    List list_;  // the places as read last, foreign ones marked
};

}  // namespace

RegistryScoreStore::RegistryScoreStore(std::wstring subkey) : subkey_(std::move(subkey)) {
    // A mutex name may not hold a backslash beyond its namespace.
    std::wstring name = subkey_;
    for (wchar_t& c : name)
        if (c == L'\\') c = L'/';
    mutexName_ = L"Local\\Wuselix:" + name;
}

std::string RegistryScoreStore::where() const { return "HKEY_CURRENT_USER\\" + utf8(subkey_).value_or("?"); }

ScoreValues RegistryScoreStore::read() {
    // Without the lock (another copy holding it far too long) the list is read as it is.
    RegistryMedium medium(where(), subkey_, mutexName_, waitWhileLocked);
    medium.lock();
    ScoreValues values;
    std::optional<std::string> reason;
    const LSTATUS status = medium.readOnly(values, reason);
    if (status == ERROR_FILE_NOT_FOUND) return {};
    if (status != ERROR_SUCCESS)
        return {{"1", unreadable("der Schlüssel lässt sich nicht lesen (" + errorText(status) + ")")}};
    if (reason) return {{"1", unreadable(*reason)}};
    return values;
}

std::optional<StoreFailure> RegistryScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    RegistryMedium medium(where(), subkey_, mutexName_, waitWhileLocked);
    return runTransaction(medium, change);
}

}  // namespace wuselix
