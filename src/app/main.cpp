// The table client: the hall starts it with one launch line.

#include "app/font_set_up.h"
#include "app/usage.h"
#include "display/file_icon_engine.h"
#include "drovash/version.h"
#include "history/hand_folder.h"
#include "protocol/hall_socket.h"
#include "shell/history_commands.h"
#include "shell/launch_line.h"
#include "shell/operator_site_setting.h"
#include "shell/program_folder.h"
#include "shell/table.h"
#include "web/plugin_web_panes.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// The program's icon from the desktop's theme, else the one built in, each
// size read when first drawn.
QIcon ProgramIcon() {
    std::vector<drovash::IconFile> files;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        files.push_back({size, QStringLiteral(":/icons/%1x%1/org.drovash.Drovash.png").arg(size)});
    return QIcon::fromTheme(QStringLiteral("org.drovash.Drovash"),
                            QIcon(new drovash::FileIconEngine(std::move(files))));
}

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("drovash"));
    QApplication::setApplicationDisplayName(QStringLiteral("Drovash"));
    QApplication::setApplicationVersion(QStringLiteral(DROVASH_VERSION));
    // The window's class (the application name) and desktop file name let a
    // dock group the table under the program's launcher and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.drovash.Drovash"));
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace

int main(int argc, char *argv[]) {
    // A launch line is never a lone option, so these two ask for the usual
    // answers, before any window system is reached.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(drovash::ClientUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("drovash " DROVASH_VERSION);
        return 0;
    }
    drovash::FontSetUp fonts;
    // A replay and the chart need no hall, no server and no launch line.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto history = drovash::ParseHistoryCommand(arguments)) {
        QApplication app(argc, argv);
        NameApplication();
        QApplication::setWindowIcon(ProgramIcon());
        fonts.Wait();
        return drovash::RunHistoryCommand(*history);
    }
    // A hall socket folder that others could reach would let them pose as
    // the hall: the client does not start with one.
    const drovash::HallSocketFolder hallFolder = drovash::HallSocketDir();
    if (!hallFolder.Usable()) {
        std::fprintf(stderr, "drovash: %s\n", hallFolder.refusal.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    NameApplication();

    drovash::TableOptions options;
    options.hallDir = hallFolder.path;
    // The demo plays the local seat by itself.
    options.autoPlay = qEnvironmentVariableIntValue("DROVASH_AUTOPLAY") == 1;
    options.operatorSite =
        drovash::ReadOperatorSite(drovash::ProgramFolder(), drovash::OperatorSiteFromEnvironment());
    options.webPanes = [](const drovash::WebPaneSurface &surface) {
        // The browser engine refuses its sandbox as root: then it runs
        // without one, for the practice table's own pages only.
        return std::make_unique<drovash::PluginWebPanes>(
            drovash::InFolder(drovash::ProgramFolder(), QStringLiteral("drovash-webengine.so")),
            surface, drovash::WebPaneSettings{drovash::WritableFolder(), {}, geteuid() == 0});
    };
    options.handsFolder = drovash::HandsFolder();
    fonts.Wait();
    drovash::Table table(options);
    QApplication::setWindowIcon(ProgramIcon());
    table.Start(drovash::JoinCommandLine(app.arguments().mid(1)));
    return app.exec();
}
