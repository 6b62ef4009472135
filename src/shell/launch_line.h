#pragma once
// The launch line the hall starts the table with: thirteen fields, each
// followed by "$". A line that does not end with "$" starts a spectator; the
// hall writes the watched seat number after the last field's "$".

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace drovash {

struct LaunchLine {
    QString UserId;
    QString SessionToken;
    QString ServerHost;
    std::int16_t ServerPort = 0;
    QString RoomName;
    std::int16_t ProxyType = 0;
    QString ProxyHost;
    std::int16_t ProxyPort = 0;
    QString ProxyUser;
    QString ProxyPassword;
    bool ZeroTurnTime = false;
    QString HallTitle;
    QString WindowCaption;
    bool IsSpectator = false;
    double SpectatorSeat = 0; // what follows the last "$" of a spectator line
};

enum class LaunchError {
    None,
    Empty,     // not started from the hall
    Malformed, // a missing field or a bad number
};

struct LaunchParse {
    LaunchError error = LaunchError::None;
    LaunchLine line;
};

inline constexpr std::int16_t ProxyDirect = 0;
inline constexpr std::int16_t ProxySocks5 = 5;

// The command line arguments joined with single blanks and trimmed.
QString JoinCommandLine(const QStringList &arguments);

LaunchParse ParseLaunchLine(const QString &text);

// A strict 16-bit integer: optional blanks and sign, then digits only.
std::optional<std::int16_t> ParseInt16(const QString &field);

// The leading number of a text, as a calculator would read it: blanks are
// skipped and reading stops at the first character that cannot continue the
// number; no number at all reads as 0.
double LeadingNumber(const QString &text);

} // namespace drovash
