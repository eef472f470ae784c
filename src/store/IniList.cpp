#include "store/IniList.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "store/IniText.h"

namespace wuselix {

namespace {

const std::string kSection = "1.0";
const std::string kList = "1.0/High/";  // the whole path of the list's keys, before the place
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The part of a line before a comment, and whether the line reads the same to every reader
// on its own: no quotes whose reading might differ and no backslash at its end that would
// join it to the next line.
struct Scan {
    std::string_view content;
    bool selfContained = true;
};

Scan scan(std::string_view line) {
    bool quoted = false, escaped = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted && end == line.size())
            end = i;
    }
    return {line.substr(0, end), line.find('"') == std::string_view::npos && !escaped};
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A section's name as QSettings reads its header: up to the first "]", else all the rest.
std::string sectionName(std::string_view header) {
    std::string_view inner = header.substr(1);
    return ini::unescapedKey(inner.substr(0, inner.find(']')));
}

// What a section's keys put before the place to be one of the list's: "High/" in [1.0];
// nothing for a section that cannot hold the list, the keys above every section included.
std::optional<std::string> listPrefix(const std::string& section) {
    if (section.empty() || !kList.starts_with(section + "/")) return std::nullopt;
    return kList.substr(section.size() + 1);
}

}  // namespace

IniList::IniList(std::string_view text) {
    sections_.emplace_back();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // QSettings ends a line at a carriage return as well.
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = text.find_first_of("\r\n");
        add(text.substr(0, end), number);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    collectValues();
}

void IniList::add(std::string_view line, int number) {
    const Scan s = scan(line);
    const std::string_view content = trimmed(s.content);
    auto unread = [&] {
        if (!content.empty() && !firstUnread_) firstUnread_ = number;
    };
    if (content.starts_with('[')) {
        if (!s.selfContained) return unread();
        sections_.push_back({std::string(line), sectionName(content), {}});
        return;
    }
    const size_t eq = content.find('=');
    if (eq == std::string_view::npos) return unread();
    std::string key = ini::unescapedKey(content.substr(0, eq));
    if (key.empty()) return unread();
    const std::optional<std::string> prefix = listPrefix(sections_.back().name);
    const bool inList = prefix && key.starts_with(*prefix) && key.size() > prefix->size() &&
        key.find('/', prefix->size()) == std::string::npos;
    std::string text(line);
    // A line that would swallow the next one is written again in its plain form.
    if (!s.selfContained)
        text = ini::escapedKey(key) + "=" +
            ini::escapedValue(ini::unescapedValue(line.substr(line.find('=') + 1)));
    if (inList) key.erase(0, prefix->size());
    sections_.back().lines.push_back({std::move(text), std::move(key), inList});
}

void IniList::collectValues() {
    std::vector<std::string> hidden;
    for (const Section& section : sections_)
        for (const Line& line : section.lines) {
            if (!line.ours) continue;
            std::string value = ini::unescapedValue(line.text.substr(line.text.find('=') + 1));
            auto [at, fresh] = values_.try_emplace(line.key, value);
            if (!fresh) hidden.push_back(std::exchange(at->second, std::move(value)));
        }
    int place = 1;
    for (std::string& record : hidden) {
        while (values_.contains(std::to_string(place))) ++place;
        values_[std::to_string(place)] = std::move(record);
    }
}

std::string IniList::withValues(const ScoreValues& values) const {
    // The list goes where it stood, else at the end of the last [1.0], else into a new one.
    const Section* target = nullptr;
    for (const Section& s : sections_)
        if (std::any_of(s.lines.begin(), s.lines.end(), [](const Line& l) { return l.ours; })) {
            target = &s;
            break;
        } else if (s.name == kSection) {
            target = &s;
        }
    const std::string prefix = ini::escapedKey(*listPrefix(target ? target->name : kSection));
    std::string block;
    for (const auto& [key, value] : values)
        block += prefix + ini::escapedKey(key) + "=" + ini::escapedValue(value) + "\n";

    std::string out;
    bool written = false;
    auto writeBlock = [&] {
        if (!written) out += block;
        written = true;
    };
    for (const Section& section : sections_) {
        if (&section != &sections_.front()) out += (out.empty() ? "" : "\n") + section.header + "\n";
        for (const Line& line : section.lines) {
            if (line.ours)
                writeBlock();
            else
                out += line.text + "\n";
        }
        if (&section == target) writeBlock();
    }
    if (!target && !values.empty()) out += (out.empty() ? "" : "\n") + ("[" + kSection + "]\n") + block;
    return out;
}

}  // namespace wuselix
