// kelvra-server: one local table of three seats for the Drovash client.

#include "common/termination_signals.h"
#include "drovash/version.h"
#include "server/server_options.h"
#include "server/table_server.h"
#include "server/video_relay.h"
#include "server/web_pages.h"

#include <QCoreApplication>
#include <QTcpServer>

#include <cstdio>
#include <iostream>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QString error;
    // mid(1) drops the program name so only the real arguments are parsed.
    const auto options = drovash::server::ParseServerOptions(app.arguments().mid(1), error);
    if (!options) {
        std::cerr << "kelvra-server: " << error.toStdString() << "\n"
                  << drovash::server::kServerUsage;
        // A usage error exits with 2, while a port that cannot be opened exits with 1.
        return 2;
    }
    if (options->help) {
        std::cout << drovash::server::kServerUsage << drovash::server::kServerHelp;
        return 0;
    }
    if (options->version) {
        std::cout << "kelvra-server " DROVASH_VERSION "\n";
        return 0;
    }
    drovash::server::TableOptions table = options->table;
    drovash::server::WebPages pages;
    if (options->webHost) {
        // A returned port of 0 is treated as failure, and the site address is built from the
        // returned port rather than the requested one.
        const quint16 port = pages.Listen(*options->webHost, options->webPort);
        if (port == 0) {
            std::cerr << "kelvra-server: cannot serve the web pages on "
                      << options->webHost->toString().toStdString() << ":" << options->webPort
                      << "\n";
            return 1;
        }
        const QString site = drovash::server::WebPages::Site(*options->webHost, port);
        // The first ad pane shows the table's own page unless --ad-url names another.
        if (table.adUrl.empty())
            table.adUrl = (site + QLatin1StringView(drovash::server::kTableAdPath)).toStdString();
        std::cout << "web pages on " << site.toStdString() << "/" << std::endl;
    }
    drovash::server::TableServer server(table);
    // The hand limit is checked on every log line, so the process quits at the first line logged
    // after HandsSettled reaches it; a limit of 0 or less never quits.
    server.LogLine = [&](const std::string &line) {
        std::cout << line << std::endl;
        const int limit = table.handLimit;
        if (limit > 0 && server.Engine().HandsSettled() >= limit)
            QCoreApplication::quit();
    };
    // The listener's errorString is printed only when listening fails.
    if (!server.Listen(options->host, options->port)) {
        std::cerr << "kelvra-server: cannot listen on " << options->host.toString().toStdString()
                  << ":" << options->port << ": " << server.Listener().errorString().toStdString()
                  << "\n";
        return 1;
    }

    // The relay is created only after the table listens, and it reads seating from the same
    // engine.
    drovash::server::VideoRelay relay(server.Engine());
    relay.LogLine = [](const std::string &line) { std::cout << line << std::endl; };
    // Every seating change lets the relay admit, refuse or end video logins against the new seats.
    server.SeatingChanged = [&] { relay.SeatsChanged(); };
    // The table plays on without video when the relay's port is taken.
    if (options->videoPort && !relay.Listen(options->host, *options->videoPort))
        std::cerr << "kelvra-server: no video relay: cannot listen on "
                  << options->host.toString().toStdString() << ":" << *options->videoPort << ": "
                  << relay.Listener().errorString().toStdString() << "\n";

    // After --close-after hands or on a signal; either way the players got the notice.
    server.Closed = [] { QCoreApplication::quit(); };
    // Signals only write a byte; the table is closed on the event loop.
    const auto signalWatch = drovash::tools::OnTerminationSignals(
        [&] { server.CloseTable(QString::fromUtf16(u"服务器已关闭，牌桌结束。")); });

    // The video port is optional and may fail to open, so its address is printed only when the
    // relay really listens.
    if (relay.Listener().isListening())
        std::cout << "video relay on " << options->host.toString().toStdString() << ":"
                  << relay.Port() << std::endl;
    std::cout << "listening on " << options->host.toString().toStdString() << ":" << server.Port()
              << std::endl;
    // Runs until Closed fires or the hand limit calls quit.
    return app.exec();
}
