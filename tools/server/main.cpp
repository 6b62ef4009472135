// kelvra-server: one local table of three seats for the Drovash client.

#include "server/server_options.h"
#include "server/table_server.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTcpServer>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QString error;
    const auto options = drovash::server::ParseServerOptions(app.arguments().mid(1), error);
    if (!options) {
        std::cerr << "kelvra-server: " << error.toStdString() << "\n"
                  << drovash::server::kServerUsage;
        return 2;
    }
    drovash::server::TableServer server(options->table);
    server.LogLine = [&](const std::string &line) {
        std::cout << line << std::endl;
        const int limit = options->table.handLimit;
        if (limit > 0 && server.Engine().HandsSettled() >= limit)
            QCoreApplication::quit();
    };
    if (!server.Listen(options->host, options->port)) {
        std::cerr << "kelvra-server: cannot listen on " << options->host.toString().toStdString()
                  << ":" << options->port << ": " << server.Listener().errorString().toStdString()
                  << "\n";
        return 1;
    }

    // Signals only write a byte; the table is closed on the event loop.
    if (pipe(signalPipe) != 0)
        return 1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char byte = 0;
        [[maybe_unused]] const auto got = read(signalPipe[0], &byte, 1);
        server.CloseTable(QString::fromUtf16(u"服务器已关闭，牌桌结束。"));
        std::cout << "table closed" << std::endl;
        QCoreApplication::quit();
    });

    std::cout << "listening on " << options->host.toString().toStdString() << ":" << server.Port()
              << std::endl;
    return app.exec();
}
