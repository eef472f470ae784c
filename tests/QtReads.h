#pragma once
// The highscore list as QSettings reads the file, as the earlier versions of the game and any
// other program would. QSettings keeps what it read until the file's size or time changes:
// each read goes through a copy of its own.
#include <QSettings>
#include <filesystem>
#include <string>

#include "toolkit/Host.h"

namespace wuselix {

inline ScoreValues qtReads(const std::filesystem::path& file) {
    static int copies = 0;
    const std::filesystem::path copy = file.string() + ".qt" + std::to_string(++copies);
    std::filesystem::copy_file(file, copy);
    struct Removed {
        std::filesystem::path p;
        ~Removed() { std::filesystem::remove(p); }
    } removed{copy};
    QSettings settings(QString::fromStdString(copy.string()), QSettings::IniFormat);
    settings.beginGroup("1.0/High");
    ScoreValues values;
    for (const QString& key : settings.childKeys()) values[key.toStdString()] = settings.value(key).toString().toStdString();
    return values;
}

}  // namespace wuselix
