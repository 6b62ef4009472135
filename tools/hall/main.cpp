// hall: a stand-in for the Quenmere hall that owns the hall socket and starts
// the table client with a launch line.

#include "common/termination_signals.h"
#include "drovash/version.h"
#include "hall/hall_control.h"
#include "hall/hall_listener.h"
#include "hall/hall_options.h"
#include "hall/hall_window.h"
#include "protocol/hall_socket.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[]) {
    // The command line is read before the window system is reached, so that
    // --help and refusals work without a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    const auto options = drovash::hall::ParseHallOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "hall: %s\n%s", error.toLocal8Bit().constData(),
                     drovash::hall::kHallUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(drovash::hall::kHallUsage, stdout);
        std::fputs(drovash::hall::kHallHelp, stdout);
        return 0;
    }
    if (options->version) {
        std::puts("hall " DROVASH_VERSION);
        return 0;
    }
    const drovash::HallSocketFolder folder = drovash::HallSocketDir();
    if (!folder.Usable()) {
        std::fprintf(stderr, "hall: %s\n", folder.refusal.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    drovash::hall::HallListener listener;
    if (!listener.Listen(folder.path, options->title)) {
        std::fprintf(stderr, "hall: cannot listen on the hall socket %s\n",
                     listener.Path().toLocal8Bit().constData());
        return 1;
    }
    // SIGTERM and SIGINT only write a byte; the event loop then ends, and the
    // control ends the client it started as it goes.
    const auto signalWatch = drovash::tools::OnTerminationSignals([] { QCoreApplication::quit(); });
    if (!signalWatch)
        return 1;
    // Made before the window, so that the window never outlives it.
    drovash::hall::HallControl control(*options, listener);
    drovash::hall::HallWindow window(options->title, control);
    window.show();
    window.Note(QStringLiteral("listening on ") + listener.Path());
    if (options->launchAtStart)
        QTimer::singleShot(0, &control, [&control] { control.Launch(); });
    return app.exec();
}
