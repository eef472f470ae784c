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
#include "shell/CommandLine.h"
#include "shell/Recorder.h"
#include "support/MemoryScoreStore.h"
#include "program/Wusel.h"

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
    if (display && *display) std::fprintf(stderr, "wuselix: no display could be opened at DISPLAY=%s\n", display);
    else std::fputs("wuselix: no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
    std::fflush(nullptr);
    std::_Exit(1);
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "wuselix: %s\n", why.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace wuselix;
    const CommandLine options = parseCommandLine(argc, argv);
    if (!options.error.empty()) return refuse(options.error + " (see wuselix --help)");
    if (options.help) {
        std::fputs(helpText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%.*s\n", static_cast<int>(Wusel::Title.size()), Wusel::Title.data());
        return 0;
    }
    // A replay's file is checked before any window opens.
    std::unique_ptr<DemoPlayer> player;
    std::string error;
    if (!options.play.empty() || !options.timedemo.empty()) {
        const bool fast = !options.timedemo.empty();
        player = DemoPlayer::load(fast ? options.timedemo : options.play,
                                  fast ? Replay::Pace::fast : Replay::Pace::real, error);
        if (!player) return refuse(error);
    }
    std::unique_ptr<Recorder> recorder;
    if (!options.record.empty() && !(recorder = Recorder::create(options.record, options.force, error)))
        return refuse(error);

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
    MemoryScoreStore replayStore;  // a replay never touches the player's highscore list
    if (player) {
        shell.useStore(replayStore);
        shell.setDemo(player->demo());
    }
    if (recorder) {
        recorder->begin(shell.store());
        shell.setDemo(*recorder);
    }
    shell.start();
    if (player) player->start(shell, replayStore);
    if (recorder) recorder->attach(shell.app(), shell.store());
    return QApplication::exec();
}
