// Wuselix: the desktop program.
#include <QApplication>

#include "app/Shell.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Wuselix 1.0"));
    QApplication::setOrganizationName(QStringLiteral("Hummelei"));
    QApplication::setApplicationName(QStringLiteral("Wuselix"));
    wuselix::Shell shell;
    shell.start();
    return QApplication::exec();
}
