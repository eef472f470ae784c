#pragma once
// The highscore list inside an INI file as QSettings lays it out: section [1.0], keys
// High\1 to High\10. Everything else in the file is kept when the list is written again.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Host.h"

namespace wuselix {

class IniList {
public:
    // Reads any text as QSettings reads it (a byte-order mark, headers with anything after
    // their "]" or without one, keys by their whole path): what is neither a section nor a
    // key is left out, as QSettings leaves it out.
    explicit IniList(std::string_view text);

    // The first line left out that was neither blank nor a comment, counted from 1; 0 when
    // every line was read. A rewrite would lose such a line.
    int firstUnreadLine() const { return firstUnread_; }

    // The list's values. A key that stands twice keeps its last record, as QSettings reads
    // it; an earlier record moves to the first free place instead of being lost.
    const ScoreValues& values() const { return values_; }

    // The whole file with the list replaced by values, every other section and key kept.
    std::string withValues(const ScoreValues& values) const;

private:
    struct Line {
        std::string text;   // as it stands in the file
        std::string key;    // unescaped, for a key line
        bool ours = false;  // one of the list's values
    };
    struct Section {
        std::string header;  // the line as it stands, empty for the keys above the first section
        std::string name;    // as QSettings reads the header, empty for no section
        std::vector<Line> lines;
    };
    void add(std::string_view line, int number);
    void collectValues();

    std::vector<Section> sections_;
    ScoreValues values_;
    int firstUnread_ = 0;
};

}  // namespace wuselix
