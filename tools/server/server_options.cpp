/*
 * Turns the server's command-line arguments into ServerOptions. --help and --version are looked
 * for anywhere in the list first and cut everything else short. All other arguments are read as
 * name and value pairs, numbers being parsed by Number and checked against inclusive ranges, and
 * the first unknown name or bad value ends parsing with a message in error. --listen must appear
 * at least once, and a repeated option overwrites what came before.
 */
#include "server/server_options.h"

namespace drovash::server {
namespace {

// Accepts only text that toLongLong parses whole; both bounds are inclusive, so "3" with range 0
// to 3 gives 3 while "4" gives nullopt.
std::optional<qlonglong> Number(const QString &text, qlonglong low, qlonglong high) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok && value >= low && value <= high ? std::optional(value) : std::nullopt;
}

// HOST:PORT with a numeric host; port 0 takes any free one.
bool HostAndPort(const QString &value, QHostAddress &host, std::uint16_t &port) {
    // The last colon splits host from port, so [::1]:9000 keeps the address's inner colons in the
    // host part.
    const qsizetype colon = value.lastIndexOf(':');
    // colon > 0 refuses both a value with no colon and one with an empty host, since no port is
    // read and the whole value fails.
    const auto number = colon > 0 ? Number(value.mid(colon + 1), 0, 65535) : std::nullopt;
    QString address = value.left(colon);
    // Brackets around an IPv6 host are stripped before setAddress, which then has to parse a
    // numeric address.
    if (address.startsWith('[') && address.endsWith(']'))
        address = address.mid(1, address.size() - 2);
    if (!number || !host.setAddress(address))
        return false;
    port = static_cast<std::uint16_t>(*number);
    return true;
}

// MS or MIN-MAX in milliseconds.
bool MsRange(const QString &value, int &low, int &high) {
    // A single number gives one part that is both first and last, so "500" means 500 to 500, while
    // "4000-8000" gives 4000 and 8000.
    const QStringList parts = value.split('-');
    constexpr qlonglong kLongest = 600000;
    const auto first = Number(parts.front(), 0, kLongest);
    const auto last = Number(parts.back(), 0, kLongest);
    // More than two parts, either bound out of range or an end below the start refuses the value;
    // a leading minus leaves an empty first part, which Number rejects.
    if (parts.size() > 2 || !first || !last || *last < *first)
        return false;
    low = static_cast<int>(*first);
    high = static_cast<int>(*last);
    return true;
}

} // namespace

std::optional<ServerOptions> ParseServerOptions(const QStringList &arguments, QString &error) {
    ServerOptions options;
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        options.help = true;
        return options;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        options.version = true;
        return options;
    }
    bool listening = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &name = arguments[i];
        // Every name takes the next argument as its value, so a final name with nothing after it
        // is an error even when it is known.
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const QString value = arguments[++i];
        // Sets error when the range check fails and returns nullopt, which drops through to the
        // final else; that branch keeps this more specific message instead of the generic one.
        const auto number = [&](qlonglong low, qlonglong high) {
            const auto n = Number(value, low, high);
            if (!n)
                error = name + ": " + value + " is not a number from " + QString::number(low) +
                        " to " + QString::number(high);
            return n;
        };
        std::optional<qlonglong> n;
        TableOptions &t = options.table;
        if (name == "--listen" || name == "--web") {
            const bool web = name == "--web";
            QHostAddress host;
            std::uint16_t port = 0;
            if (!HostAndPort(value, host, port)) {
                error = name + " wants HOST:PORT with a numeric host, not " + value;
                return std::nullopt;
            }
            (web ? options.webPort : options.port) = port;
            if (web)
                options.webHost = host;
            else
                options.host = host;
            listening = listening || !web;
        } else if (name == "--bots" && (n = number(0, 3))) {
            t.computerPlayers = static_cast<int>(*n);
        } else if (name == "--seed" && (n = number(0, LLONG_MAX))) {
            // The upper bound LLONG_MAX keeps the seed non-negative before the cast to unsigned.
            t.seed = static_cast<std::uint64_t>(*n);
        } else if (name == "--turn-time" && (n = number(0, 255))) {
            t.turnSeconds = static_cast<int>(*n);
        } else if (name == "--grace" && (n = number(0, 60))) {
            t.graceSeconds = static_cast<int>(*n);
        } else if (name == "--base" && (n = number(1, 1000000000))) {
            t.roomBase = static_cast<std::uint32_t>(*n);
        } else if (name == "--think-ms" && (n = number(0, 60000))) {
            t.thinkMs = static_cast<int>(*n);
        } else if (name == "--coins" && (n = number(0, 1000000000000))) {
            t.startingCoins = *n;
        } else if (name == "--ready-time" && (n = number(0, 3600))) {
            t.readySeconds = static_cast<int>(*n);
        } else if (name == "--hands" && (n = number(0, 100000000))) {
            t.handLimit = static_cast<int>(*n);
        } else if (name == "--close-after" && (n = number(1, 100000000))) {
            t.closeAfterHands = static_cast<int>(*n);
        } else if (name == "--hand-pause" && (n = number(0, 3600000))) {
            t.handPauseMs = static_cast<int>(*n);
        } else if (name == "--ready-pause" &&
                   MsRange(value, t.readyPauseMinMs, t.readyPauseMaxMs)) {
        } else if (name == "--all-pass" && (value == "redeal" || value == "first-bidder")) {
            t.firstBidderTakesAllPass = value == "first-bidder";
        } else if (name == "--currency" && (value == "coins" || value == "bars")) {
            t.coins = value == "coins";
        } else if (name == "--video-port" && value == "off") {
            // The word off is tested before the numeric branch and disables the relay, whereas 0
            // keeps it with a free port.
            options.videoPort.reset();
        } else if (name == "--video-port" && (n = number(0, 65535))) {
            options.videoPort = static_cast<std::uint16_t>(*n);
        } else if (name == "--ad-url") {
            t.adUrl = value.toStdString();
        } else {
            if (error.isEmpty())
                error = "unknown option or value: " + name + " " + value;
            return std::nullopt;
        }
    }
    // Checked only after every pair has been read, so an earlier bad option reports its own error
    // first.
    if (!listening) {
        error = "--listen HOST:PORT is required";
        return std::nullopt;
    }
    return options;
}

} // namespace drovash::server
