// Wuselix: the desktop program.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/AppIcon.h"
#include "app/DesignFont.h"
#include "app/Shell.h"

namespace {
// The program's own icon at the usual sizes, drawn from source like every picture.
QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(wuselix::appIconImage(size)));
    return icon;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // No display name: Qt would append it to every window title, and each title is exactly
    // its window's caption.
    QApplication::setOrganizationName(QStringLiteral("Hummelei"));
    QApplication::setApplicationName(QStringLiteral("Wuselix"));
    QApplication::setDesktopFileName(QStringLiteral("wuselix"));
    QApplication::setWindowIcon(windowIcon());
    wuselix::useDesignFont();
    wuselix::Shell shell;
    shell.start();
    return QApplication::exec();
}
