#include "support/IniScoreStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "support/IniText.h"
#include "support/LockFile.h"

namespace wuselix {

namespace {

constexpr std::string_view kSection = "1.0";
constexpr std::string_view kGroup = "1.0/High/";
constexpr std::string_view kGroupInSection = "High/";

std::string_view trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// One "key=value" line of a named section.
struct Entry {
    std::string key;  // unescaped, relative to the section
    size_t start, valueStart, end;
};

struct Section {
    std::optional<std::string> name;  // nullopt: the keys before any section and [General]
    size_t headerStart, bodyStart;
    std::vector<Entry> entries;
};

// A value of the highscore group as it stands in the file.
struct Definition {
    const Entry* entry;
    size_t depth;  // length of the section's name: the most specific section wins
};

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// Just past the line break (LF, CR LF or CR) that ends the line going on at pos, or the
// end of the data.
size_t afterLineBreak(std::string_view data, size_t pos) {
    const size_t at = data.find_first_of("\r\n", pos);
    if (at == std::string_view::npos) return data.size();
    return at + (data.substr(at, 2) == "\r\n" ? 2 : 1);
}

// The file as the settings reader sees it.
class IniFile {
public:
    explicit IniFile(std::string data) : data_(std::move(data)) {
        size_t pos = std::string_view(data_).starts_with("\xEF\xBB\xBF") ? 3 : 0;
        sections_.push_back({std::nullopt, 0, pos, {}});
        ini::Line line;
        const std::string_view d(data_);
        while (ini::nextLine(d, pos, line)) {
            const std::string_view text = d.substr(line.start, line.length);
            if (text.front() == '[') {
                sections_.push_back({sectionName(text), line.start, afterLineBreak(d, pos), {}});
                continue;
            }
            // Lines without "=" are unreadable; the reader skips them, and so do we.
            if (line.equals == std::string_view::npos) continue;
            const std::string_view key = trimmed(d.substr(line.start, line.equals - line.start));
            sections_.back().entries.push_back({ini::unescapeKey(key), line.start, line.equals + 1, pos});
        }
    }

    const std::string& data() const { return data_; }

    // Every line that gives the named value of the group, in file order.
    std::vector<Definition> definitions(std::string_view name) const {
        std::vector<Definition> found;
        for (const Section& s : sections_) {
            // The reader never looks up a grouped key among the keys outside a section.
            if (!s.name) continue;
            for (const Entry& e : s.entries)
                if (*s.name + "/" + e.key == std::string(kGroup) + std::string(name))
                    found.push_back({&e, s.name->size()});
        }
        return found;
    }

    // The line the reader takes: the last one in the most specific section.
    std::optional<Definition> effective(std::string_view name) const {
        std::optional<Definition> best;
        for (const Definition& d : definitions(name))
            if (!best || d.depth >= best->depth) best = d;
        return best;
    }

    std::string value(const Definition& d) const {
        return ini::unescapeValue(std::string_view(data_).substr(d.entry->valueStart, d.entry->end - d.entry->valueStart));
    }

    // A new value goes where the desktop program would write it: among the keys of [1.0]
    // in their sorted place, or in a new [1.0] section in the sorted place of sections.
    std::string withNewLine(std::string_view name, const std::string& escapedValue) const {
        const std::string key = std::string(kGroupInSection) + std::string(name);
        const std::string line = lineFor(name, escapedValue);
        for (const Section& s : sections_) {
            if (s.name != kSection) continue;
            size_t at = s.bodyStart;
            for (const Entry& e : s.entries) {
                if (e.key > key) return insert(e.start, line);
                at = afterLineBreak(data_, e.end);
            }
            return insert(at, line);
        }
        const std::string section = "[" + std::string(kSection) + "]\n" + line;
        for (const Section& s : sections_)
            if (s.name && *s.name > kSection) return insert(s.headerStart, section + "\n");
        if (data_.empty()) return section;
        return insert(data_.size(), "\n" + section);
    }

    // The [1.0] section at the very start; [General] keeps the keys that stood before any
    // section outside it.
    std::string withNewSectionFirst(std::string_view name, const std::string& escapedValue) const {
        const size_t bom = sections_.front().bodyStart;
        return insert(bom, std::string("[") + std::string(kSection) + "]\n" + lineFor(name, escapedValue) + "\n[General]\n");
    }

private:
    static std::string lineFor(std::string_view name, const std::string& escapedValue) {
        return ini::escapeKey(std::string(kGroupInSection) + std::string(name)) + "=" + escapedValue + "\n";
    }

    static std::optional<std::string> sectionName(std::string_view header) {
        const size_t close = header.find(']');
        const std::string_view raw = trimmed(header.substr(1, close == std::string_view::npos ? close : close - 1));
        if (equalsIgnoringCase(raw, "general")) return std::nullopt;
        if (equalsIgnoringCase(raw, "%general")) return std::string(raw.substr(1));
        return ini::unescapeKey(raw);
    }

    // The data with text put in at pos, on a line of its own.
    std::string insert(size_t pos, const std::string& text) const {
        const bool needsBreak = pos > 0 && !isLineBreak(data_[pos - 1]);
        return data_.substr(0, pos) + (needsBreak ? "\n" : "") + text + data_.substr(pos);
    }

    std::string data_;
    std::vector<Section> sections_;
};

}  // namespace

std::string IniScoreStore::read() const {
    std::string data;
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return data;  // a missing or unreadable file is an empty list
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) data.append(buffer, static_cast<size_t>(n));
    close(fd);
    return data;
}

// Writes a new file beside the old one, puts it on disk and only then renames it over the
// old one: a reader, a kill or a crash sees either the old list or the new one.
void IniScoreStore::replace(const std::string& contents) const {
    std::string target = path_;
    if (char* real = realpath(path_.c_str(), nullptr)) {  // through a link, to the file itself
        target = real;
        std::free(real);
    }
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return;
    struct stat st {};
    fchmod(fd, stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644);
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool written = done == contents.size() && fsync(fd) == 0;
    close(fd);
    if (!written || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return;
    }
    // The rename itself is on disk once the folder is.
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

bool IniScoreStore::openKey() {
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool IniScoreStore::valueExists(std::string_view name) {
    return IniFile(read()).effective(name).has_value();
}

std::string IniScoreStore::readString(std::string_view name) {
    const IniFile file(read());
    const auto d = file.effective(name);
    return d ? file.value(*d) : std::string();
}

void IniScoreStore::writeString(std::string_view name, std::string_view value) {
    const LockFile lock(path_ + ".lock");
    const IniFile file(read());
    const std::string escaped = ini::escapeValue(value);
    const auto d = file.effective(name);
    if (d) {
        // The line stays where it is; only its value changes.
        const std::string& data = file.data();
        return replace(data.substr(0, d->entry->valueStart) + escaped + data.substr(d->entry->end));
    }
    std::string changed = file.withNewLine(name, escaped);
    // A damaged end of the file (an open quote, a last backslash) would swallow the new
    // line; the section then goes first, the old keys outside sections stay outside.
    const IniFile check(changed);
    const auto written = check.effective(name);
    if (!written || check.value(*written) != ini::unescapeValue(escaped)) changed = file.withNewSectionFirst(name, escaped);
    replace(changed);
}

void IniScoreStore::removeValue(std::string_view name) {
    const LockFile lock(path_ + ".lock");
    const IniFile file(read());
    std::string data = file.data();
    const auto all = file.definitions(name);
    if (all.empty()) return;
    // From the last line back, so the earlier positions stay right.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        data.erase(it->entry->start, afterLineBreak(data, it->entry->end) - it->entry->start);
    replace(data);
}

}  // namespace wuselix
