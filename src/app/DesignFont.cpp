#include "app/DesignFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace wuselix {

namespace {

QString familyOf(const char* file) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

}  // namespace

void useDesignFont() {
    // Of the bitmap face's strikes Qt takes only the one with a 13 px cell: the 11 px
    // characters the windows were laid out for. On a screen that scales logical pixels
    // (QT_SCALE_FACTOR, high DPI) that strike would be drawn at its own size and spread
    // apart: there the outlines of fonts-wine's Tahoma, of the same width, take its place
    // at the scaled size.
    const bool scaled = qApp->devicePixelRatio() != 1.0;
    const QString family =
        familyOf(scaled ? WUSELIX_WINE_FONTS "/tahoma.ttf" : WUSELIX_WINE_FONTS "/ms_sans_serif.ttf");
    if (family.isEmpty()) return;
    QFont font(family);
    font.setPixelSize(scaled ? 11 : 13);
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
}

}  // namespace wuselix
