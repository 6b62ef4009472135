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
    bool help = false;    // --help: print the help and stop
    bool version = false; // --version: print the version and stop
};

// Reads the arguments after the program name; nullopt with `error` set when
// one is unknown or out of range. --help or --version anywhere asks for that alone.
std::optional<ServerOptions> ParseServerOptions(const QStringList &arguments, QString &error);

inline constexpr const char *kServerUsage =
    "usage: kelvra-server --listen HOST:PORT [--bots 0..3] [--seed N] [--turn-time SECONDS]\n"
    "                     [--base AMOUNT] [--currency coins|bars] [--think-ms MS] [--ad-url URL]\n"
    "                     [--coins AMOUNT] [--ready-time SECONDS] [--grace SECONDS] [--hands N]\n"
    "                     [--close-after N] [--web HOST:PORT] [--video-port PORT|off]\n"
    "                     [--all-pass redeal|first-bidder] [--hand-pause MS]\n"
    "                     [--ready-pause MS|MIN-MAX]\n"
    "       kelvra-server --help | --version\n";

// --help: the usage and what each option does.
inline constexpr const char *kServerHelp =
    "\n"
    "One local Kelvra table of three seats for the Drovash client, with computer\n"
    "players for the empty seats, the practice table's web pages and a video relay.\n"
    "\n"
    "  --listen HOST:PORT   the table's address (numeric host; port 0 picks one)\n"
    "  --bots 0..3          computer players (default 2)\n"
    "  --seed N             the deck's seed, for repeatable hands\n"
    "  --turn-time SECONDS  each turn's time (0: the server plays every turn)\n"
    "  --grace SECONDS      how long past the turn time the server waits (default 3)\n"
    "  --think-ms MS        how long the computer players think (default 800)\n"
    "  --base AMOUNT        the room's base stake\n"
    "  --currency coins|bars  what the stakes are counted in\n"
    "  --coins AMOUNT       each new player's starting coins\n"
    "  --ready-time SECONDS how long the table waits for the players to be ready\n"
    "  --hands N            stop after N settled hands\n"
    "  --close-after N      close the table with a notice after N hands\n"
    "  --hand-pause MS      pause between a settlement and the next deal\n"
    "  --ready-pause MIN-MAX  how long after a settlement each computer player waits,\n"
    "                       drawn at random, before it is ready (default 4000-8000 ms;\n"
    "                       it goes at once when every person is ready)\n"
    "  --all-pass redeal|first-bidder  what a deal that everyone passes does\n"
    "  --web HOST:PORT      serve the practice table's web pages there\n"
    "  --ad-url URL         the advertisement page the login reply names\n"
    "  --video-port PORT|off  the video relay's port (default 8888; 0 picks one)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "Every table event is written to standard output, one line each.\n";

} // namespace drovash::server
