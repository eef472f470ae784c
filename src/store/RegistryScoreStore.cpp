#include "store/RegistryScoreStore.h"

#include <windows.h>

#include <optional>
#include <set>
#include <system_error>
#include <vector>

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
// leaves it abandoned, which counts as free.
class Lock {
public:
    Lock(const std::wstring& name, std::chrono::milliseconds wait)
        : mutex_(CreateMutexW(nullptr, FALSE, name.c_str())) {
        if (!mutex_) return;
        const DWORD r = WaitForSingleObject(mutex_, static_cast<DWORD>(wait.count()));
        held_ = r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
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
    const int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, s.data(), size, nullptr, 0, nullptr, nullptr);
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

// What a value the game cannot have written reads as: its score is the reason.
std::string unreadable(const std::string& reason) { return "}" + reason; }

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
        if (status == ERROR_MORE_DATA) reason = "der Wert ist zu lang";
        else if (status != ERROR_SUCCESS) reason = "der Wert lässt sich nicht lesen (" + errorText(status) + ")";
        else if (type != REG_SZ) reason = "der Wert ist kein Text, sondern " + typeName(type);
        else if (bytes % sizeof(wchar_t) != 0) reason = "der Wert ist kein gültiger Text";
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

LSTATUS writeValue(HKEY key, const std::string& name, const std::optional<std::wstring>& text) {
    const std::optional<std::wstring> valueName = utf16(name);
    if (!text) return RegDeleteValueW(key, valueName->c_str());
    const auto bytes = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, valueName->c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()), bytes);
}

// The key for one transaction: locked through the named mutex, opened (created when
// missing) and read afresh after the lock, written value by value and put back on failure.
class RegistryMedium : public ScoreMedium {
public:
    RegistryMedium(std::string where, const std::wstring& subkey, const std::wstring& mutexName)
        : where_(std::move(where)), subkey_(subkey), mutexName_(mutexName) {}

    std::string where() const override { return where_; }

    std::optional<std::string> lock() override {
        lock_.emplace(mutexName_, RegistryScoreStore::kLockWait);
        if (!lock_->held()) return "sie ist von einem anderen Programm gesperrt";
        return std::nullopt;
    }

    void unlock() override {
        key_.close();
        lock_.reset();
    }

    std::optional<std::string> load(ScoreValues& values) override {
        const LSTATUS opened = RegCreateKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                               KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_.handle, nullptr);
        if (opened != ERROR_SUCCESS) return writeReason(opened, "der Schlüssel lässt sich nicht öffnen");
        before_ = readList(key_.handle);
        values = before_.values;
        return std::nullopt;
    }

    std::optional<std::string> save(const ScoreValues& values) override {
        // The changes, checked in full before the first is written.
        std::vector<std::pair<std::string, std::optional<std::wstring>>> writes;
        const auto keptForeign = [](const std::string& name) {
            return "der Wert " + name + " ist kein Eintrag des Spiels und bleibt";
        };
        for (const auto& [name, value] : before_.values)
            if (!values.contains(name)) {
                if (before_.foreign.contains(name)) return keptForeign(name);
                writes.emplace_back(name, std::nullopt);
            }
        for (const auto& [name, value] : values) {
            const auto old = before_.values.find(name);
            if (old != before_.values.end() && old->second == value) continue;
            if (before_.foreign.contains(name)) return keptForeign(name);
            std::optional<std::wstring> text = utf16(value);
            if (!text || !utf16(name)) return "der Eintrag ist kein gültiger Text";
            writes.emplace_back(name, std::move(text));
        }

        // A write that fails puts back what was written before it, so the key stays whole.
        for (size_t i = 0; i < writes.size(); ++i) {
            const LSTATUS status = writeValue(key_.handle, writes[i].first, writes[i].second);
            if (status == ERROR_SUCCESS) continue;
            for (size_t j = 0; j < i; ++j) {
                const auto old = before_.values.find(writes[j].first);
                writeValue(key_.handle, writes[j].first, old == before_.values.end() ? std::nullopt : utf16(old->second));
            }
            return writeReason(status, "sie lässt sich nicht schreiben");
        }
        const LSTATUS flushed = RegFlushKey(key_.handle);
        if (flushed != ERROR_SUCCESS) return writeReason(flushed, "sie lässt sich nicht sichern");
        return std::nullopt;
    }

private:
    std::string where_;
    const std::wstring& subkey_;
    const std::wstring& mutexName_;
    std::optional<Lock> lock_;
    Key key_;
    List before_;  // the key as load found it
};

}  // namespace

RegistryScoreStore::RegistryScoreStore(std::wstring subkey) : subkey_(std::move(subkey)) {
    // A mutex name may not hold a backslash beyond its namespace.
    std::wstring name = subkey_;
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
    Key key;
    const LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, KEY_QUERY_VALUE, &key.handle);
    if (status == ERROR_FILE_NOT_FOUND) return {};
    if (status != ERROR_SUCCESS)
        return {{"1", unreadable("der Schlüssel lässt sich nicht lesen (" + errorText(status) + ")")}};
    return readList(key.handle).values;
}

std::optional<StoreFailure> RegistryScoreStore::update(const std::function<void(ScoreValues&)>& change) {
    RegistryMedium medium(where(), subkey_, mutexName_);
    return runTransaction(medium, change);
}

}  // namespace wuselix
