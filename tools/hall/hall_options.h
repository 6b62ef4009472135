#pragma once
// The hall's command line and the launch line it starts the client with.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace drovash::hall {

inline constexpr const char *kDefaultHallTitle = "Quenmere";

// One of the hall's orders to the table, sent this long after the first
// table connected to the hall socket.
struct TimedOrder {
    int delayMs = 0;
    std::uint32_t message = 0;
    bool operator==(const TimedOrder &) const = default;
};

struct HallOptions {
    QString title = QString::fromLatin1(kDefaultHallTitle);
    QString serverHost = QStringLiteral("127.0.0.1");
    int serverPort = 4000;
    QString user = QStringLiteral("player");
    QString room = QString::fromUtf16(u"新手房");
    QString token; // 32 hex digits; drawn at random when not given
    QString caption = QStringLiteral("Drovash");
    bool zeroTurnTime = false; // also forced on by a title other than the default
    QString client;            // the client program; default: drovash beside the hall
    bool launchAtStart = false;
    bool quitWithClient = false;    // the hall ends when the client it started ends
    std::vector<TimedOrder> orders; // --send-after, in the order given
    bool help = false;              // --help: print the help and stop
    bool version = false;           // --version: print the version and stop
};

// nullopt with `error` set on an unknown option or a bad value. --help or
// --version anywhere asks for that alone.
std::optional<HallOptions> ParseHallOptions(const QStringList &arguments, QString &error);

// Thirteen fields, each followed by "$". The client keeps a hall title other
// than the default only with the turn-time switch set, so such a title sets it.
QString BuildLaunchLine(const HallOptions &options);

// The number of one of the hall's four orders, written in hex with 0x or in
// decimal; nullopt for anything else.
std::optional<std::uint32_t> HallOrderNumber(const QString &text);

inline constexpr const char *kHallUsage =
    "usage: hall [--title TITLE] [--server HOST:PORT] [--user NAME] [--room NAME] [--token HEX32]\n"
    "            [--caption TEXT] [--zero-turn-time] [--client PATH] [--launch]\n"
    "            [--quit-with-client] [--send-after SECONDS:ORDER]...\n"
    "       hall --help | --version\n";

// --help: the usage and what each option does.
inline constexpr const char *kHallHelp =
    "\n"
    "A stand-in for the game hall: a small window that owns the hall socket and\n"
    "starts the Drovash client at a table with a launch line.\n"
    "\n"
    "  --title TITLE       the hall window's title (default Quenmere); another title\n"
    "                      also zeroes the turn time\n"
    "  --server HOST:PORT  the table server (port 1..32767; default 127.0.0.1:4000)\n"
    "  --user NAME         the account (default player)\n"
    "  --room NAME         the room's name\n"
    "  --token HEX32       the session token (default: drawn at random)\n"
    "  --caption TEXT      the table window's caption\n"
    "  --zero-turn-time    ask the client to play with no turn time\n"
    "  --client PATH       the client program (default: drovash beside the hall)\n"
    "  --launch            start the client at once\n"
    "  --quit-with-client  end when the client it started ends\n"
    "  --send-after SECONDS:ORDER  send ORDER (0x465 state query, 0x303 close request,\n"
    "                      0x400 close order, 0x16 reconnect) SECONDS after the first\n"
    "                      table connects to the hall socket; repeat for more orders\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n";

} // namespace drovash::hall
