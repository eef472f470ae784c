#include "app/DesignFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace wuselix {

void useDesignFont() {
    // Of the face's bitmap strikes Qt takes only the one with a 13 px cell: the 11 px
    // characters the windows were laid out for.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(WUSELIX_WINE_FONTS "/ms_sans_serif.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return;
    QFont font(families.first());
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
}

}  // namespace wuselix
