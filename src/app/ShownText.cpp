#include "app/ShownText.h"

#include <QStringList>

namespace wuselix {

namespace {
constexpr qsizetype kLineEnds = 100;  // characters kept at each end of a long line
constexpr qsizetype kMaxLines = 100;
const QChar kEllipsis(0x2026);
}  // namespace

QString shownText(std::string_view text) {
    // Cut before converting: only the bytes that can be shown are looked at.
    constexpr size_t kMaxBytes = 4 * kLineEnds * 2 * kMaxLines;
    const bool cut = text.size() > kMaxBytes;
    const std::string_view head = text.substr(0, kMaxBytes);
    const std::string_view tail = cut ? text.substr(text.size() - 4 * kLineEnds) : std::string_view();
    QStringList lines = QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size())).split(u'\n');
    if (cut)
        lines.back() +=
            kEllipsis + QString::fromUtf8(tail.data(), static_cast<qsizetype>(tail.size())).right(kLineEnds);
    if (lines.size() > kMaxLines) {
        lines.resize(kMaxLines);
        lines.back() = kEllipsis;
    }
    for (QString& line : lines)
        if (line.size() > 2 * kLineEnds + 1) line = line.left(kLineEnds) + kEllipsis + line.right(kLineEnds);
    return lines.join(u'\n');
}

}  // namespace wuselix
