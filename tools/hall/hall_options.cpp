/*
 * Parses the hall's command line into HallOptions and writes the launch line from them.
 * ParseHallOptions first answers --help or --version alone. It then walks the arguments, taking
 * the three switches by themselves and every other name with the next argument as its value; timed
 * orders go through ParseTimedOrder, which takes its number from HallOrderNumber. After the walk a
 * missing token is drawn at random, and the fields joined into the launch line are checked for
 * "$", so BuildLaunchLine can join them with "$" unescaped.
 */
#include "hall/hall_options.h"

#include "protocol/hall_messages.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace drovash::hall {
namespace {

// Thirty-two lower-case hex digits, each drawn from 0 to 15, which is the form --token accepts.
QString RandomToken() {
    QString token;
    for (int i = 0; i < 32; ++i)
        token += QString::number(QRandomGenerator::global()->bounded(16), 16);
    return token;
}

std::optional<TimedOrder> ParseTimedOrder(const QString &text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    bool ok = false;
    const double seconds = text.left(colon).toDouble(&ok);
    constexpr double kLongestWait = 24 * 3600;
    // colon <= 0 rejects both a missing colon (-1) and an empty seconds part; the negated range
    // test also rejects NaN, and the 24-hour bound keeps the milliseconds well inside an int.
    if (colon <= 0 || !ok || !(seconds >= 0 && seconds <= kLongestWait))
        return std::nullopt;
    const auto message = HallOrderNumber(text.mid(colon + 1));
    if (!message)
        return std::nullopt;
    // Rounds to the nearest millisecond: "1.5:0x16" gives 1500 ms, 0.0004 s gives 0 ms and 0.0006
    // s gives 1 ms.
    return TimedOrder{static_cast<int>(seconds * 1000 + 0.5), *message};
}

} // namespace

std::optional<std::uint32_t> HallOrderNumber(const QString &text) {
    bool ok = false;
    // Only a 0x or 0X prefix selects base 16, so "0x16" and "22" both give 22; any number but the
    // four orders gives nullopt.
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const std::uint32_t number = hex ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    namespace M = HallMessage;
    const bool order =
        number == M::InHand || number == M::Close || number == M::Idle || number == M::Reconnect;
    return ok && order ? std::optional(number) : std::nullopt;
}

std::optional<HallOptions> ParseHallOptions(const QStringList &arguments, QString &error) {
    HallOptions options;
    // Checked before the walk, so --help still answers even when an invalid option comes before
    // it.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        options.help = true;
        return options;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        options.version = true;
        return options;
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &name = arguments[i];
        if (name == QLatin1String("--zero-turn-time")) {
            options.zeroTurnTime = true;
            continue;
        }
        if (name == QLatin1String("--launch")) {
            options.launchAtStart = true;
            continue;
        }
        if (name == QLatin1String("--quit-with-client")) {
            options.quitWithClient = true;
            continue;
        }
        // Every name that is not a switch needs a value, an unknown one included, so a bad name
        // given last reports a missing value rather than an unknown option.
        if (i + 1 >= arguments.size()) {
            error = name + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        const QString value = arguments[++i];
        if (name == QLatin1String("--title")) {
            options.title = value;
        } else if (name == QLatin1String("--server")) {
            // lastIndexOf keeps colons inside the host: "::1:4000" gives host "::1" and port 4000,
            // while ":4000" is refused for its empty host.
            const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const int port = value.mid(colon + 1).toInt(&ok);
            // The client reads the port as a signed 16-bit number.
            if (colon <= 0 || !ok || port < 1 || port > 32767) {
                error =
                    QStringLiteral("--server wants HOST:PORT with a port from 1 to 32767, not ") +
                    value;
                return std::nullopt;
            }
            options.serverHost = value.left(colon);
            options.serverPort = port;
        } else if (name == QLatin1String("--user")) {
            options.user = value;
        } else if (name == QLatin1String("--room")) {
            options.room = value;
        } else if (name == QLatin1String("--token")) {
            // Exactly 32 digits of either case; the anchors refuse any longer or shorter string.
            if (!QRegularExpression(QStringLiteral("^[0-9a-fA-F]{32}$")).match(value).hasMatch()) {
                error = QStringLiteral("--token wants 32 hexadecimal digits");
                return std::nullopt;
            }
            options.token = value;
        } else if (name == QLatin1String("--caption")) {
            options.caption = value;
        } else if (name == QLatin1String("--client")) {
            options.client = value;
        } else if (name == QLatin1String("--send-after")) {
            const auto order = ParseTimedOrder(value);
            if (!order) {
                error = QStringLiteral("--send-after wants SECONDS:ORDER with an order of 0x465, "
                                       "0x303, 0x400 or 0x16, not ") +
                        value;
                return std::nullopt;
            }
            options.orders.push_back(*order);
        } else {
            error = QStringLiteral("unknown option ") + name;
            return std::nullopt;
        }
    }
    // The random token is drawn only after parsing succeeds, so a given --token is never replaced.
    if (options.token.isEmpty())
        options.token = RandomToken();
    // The four free-text fields are joined only to test them all for "$" at once.
    const bool fieldsFree =
        !(options.user + options.room + options.title + options.caption).contains(QLatin1Char('$'));
    if (!fieldsFree) {
        error = QStringLiteral("no field of the launch line may hold a \"$\"");
        return std::nullopt;
    }
    return options;
}

QString BuildLaunchLine(const HallOptions &options) {
    // An exact comparison, so a title that differs from the default only in case still forces the
    // switch.
    const bool zeroTurnTime =
        options.zeroTurnTime || options.title != QLatin1String(kDefaultHallTitle);
    const QStringList fields = {options.user,
                                options.token,
                                options.serverHost,
                                QString::number(options.serverPort),
                                options.room,
                                QStringLiteral("0"), // a direct connection
                                QString(),
                                QStringLiteral("0"),
                                QString(),
                                QString(),
                                zeroTurnTime ? QStringLiteral("1") : QStringLiteral("0"),
                                options.title,
                                options.caption};
    QString line;
    for (const QString &field : fields)
        line += field + QLatin1Char('$');
    return line;
}

} // namespace drovash::hall
