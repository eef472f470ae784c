// Wuselix: the desktop program.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "app/AppIcon.h"
#include "app/DemoPlayer.h"
#include "app/DesignFont.h"
#include "app/Shell.h"
#include "shell/Program.h"

namespace {
// The program's own icon at the usual sizes, drawn from source like every picture.
QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(wuselix::appIconImage(size)));
    return icon;
}

// What Qt says while it opens the display is held back: where no display can be opened it
// gives up with advice to reinstall the program and an abort, and the player is told plainly
// instead.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void holdWhileOpening(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.emplace_back(type, text);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "wuselix: no display could be opened at DISPLAY=%s\n", display);
    else
        std::fputs("wuselix: no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                   stderr);
    std::fflush(nullptr);
    std::_Exit(1);
}
}  // namespace

int main(int argc, char** argv) {
    using namespace wuselix;
    Program program;
    if (const auto status = program.read(argc, argv)) return *status;

    qInstallMessageHandler(holdWhileOpening);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const auto& [type, text] : heldMessages) qt_message_output(type, QMessageLogContext(), text);
    // No display name: Qt would append it to every window title, and each title is exactly
    // its window's caption.
    QApplication::setOrganizationName(QStringLiteral("Hummelei"));
    QApplication::setApplicationName(QStringLiteral("Wuselix"));
    QApplication::setDesktopFileName(QStringLiteral("wuselix"));
    QApplication::setWindowIcon(windowIcon());
    useDesignFont();
    Shell shell;
    shell.useStore(program.choose(shell.store()));
    program.listen(shell.driver());
    shell.start();
    program.begin(shell.app(),
                  [&shell](Replay& replay) { return std::make_unique<DemoPlayer>(replay, shell); });
    return QApplication::exec();
}
