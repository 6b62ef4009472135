#pragma once
// The hall's command line and the launch line it starts the client with.

#include <QString>
#include <QStringList>

#include <optional>

namespace drovash::hall {

inline constexpr const char *kDefaultHallTitle = "Quenmere";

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
    bool help = false; // --help: print the usage and stop
};

// nullopt with `error` set on an unknown option or a bad value. --help
// anywhere asks for the usage alone.
std::optional<HallOptions> ParseHallOptions(const QStringList &arguments, QString &error);

// Thirteen fields, each followed by "$". The client keeps a hall title other
// than the default only with the turn-time switch set, so such a title sets it.
QString BuildLaunchLine(const HallOptions &options);

inline constexpr const char *kHallUsage =
    "usage: hall [--title TITLE] [--server HOST:PORT] [--user NAME] [--room NAME] [--token HEX32]\n"
    "            [--caption TEXT] [--zero-turn-time] [--client PATH] [--launch]\n";

} // namespace drovash::hall
