// hall: a stand-in for the Quenmere hall that owns the hall socket and starts
// the table client with a launch line.

#include "hall/hall_listener.h"
#include "hall/hall_options.h"
#include "hall/hall_window.h"
#include "shell/hall_link.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QString error;
    const auto options = drovash::hall::ParseHallOptions(app.arguments().mid(1), error);
    if (!options) {
        std::fprintf(stderr, "hall: %s\n%s", error.toLocal8Bit().constData(),
                     drovash::hall::kHallUsage);
        return 2;
    }
    drovash::hall::HallListener listener;
    if (!listener.Listen(drovash::HallSocketDir(), options->title)) {
        std::fprintf(stderr, "hall: cannot listen on the hall socket %s\n",
                     listener.Path().toLocal8Bit().constData());
        return 1;
    }
    // SIGTERM and SIGINT only write a byte; the event loop then ends, and the
    // window closes the client it started.
    if (pipe(signalPipe) != 0)
        return 1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    drovash::hall::HallWindow window(*options, listener);
    window.show();
    window.Note(QStringLiteral("listening on ") + listener.Path());
    if (options->launchAtStart)
        QTimer::singleShot(0, &window, [&window] { window.LaunchClient(); });
    return app.exec();
}
