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
    std::vector<TimedOrder> orders; // --send-after, in the order given
    bool help = false;              // --help: print the usage and stop
};

// nullopt with `error` set on an unknown option or a bad value. --help
// anywhere asks for the usage alone.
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
    "            [--send-after SECONDS:ORDER]...\n"
    "  --send-after  sends ORDER (0x465 state query, 0x303 close request, 0x400 close order,\n"
    "                0x16 reconnect) SECONDS after the first table connects to the hall socket;\n"
    "                repeat it for more orders\n";

} // namespace drovash::hall
