#pragma once
// The command line of kelvra-server.

#include "server/table_engine.h"

#include <QHostAddress>
#include <QStringList>

#include <optional>

namespace drovash::server {

struct ServerOptions {
    QHostAddress host = QHostAddress::LocalHost;
    std::uint16_t port = 0;
    // --web HOST:PORT: the practice table's web pages are served there.
    std::optional<QHostAddress> webHost;
    std::uint16_t webPort = 0;
    // The video relay's port on the same host; 0 picks a free one, nullopt: no relay.
    std::optional<std::uint16_t> videoPort = 8888;
    TableOptions table;
    bool help = false; // --help: print the usage and stop
};

// Reads the arguments after the program name; nullopt with `error` set when
// one is unknown or out of range. --help anywhere asks for the usage alone.
std::optional<ServerOptions> ParseServerOptions(const QStringList &arguments, QString &error);

inline constexpr const char *kServerUsage =
    "usage: kelvra-server --listen HOST:PORT [--bots 0..3] [--seed N] [--turn-time SECONDS]\n"
    "                     [--base AMOUNT] [--currency coins|bars] [--think-ms MS] [--ad-url URL]\n"
    "                     [--coins AMOUNT] [--ready-time SECONDS] [--grace SECONDS] [--hands N]\n"
    "                     [--close-after N] [--web HOST:PORT] [--video-port PORT|off]\n"
    "                     [--all-pass redeal|first-bidder] [--hand-pause MS]\n";

} // namespace drovash::server
