/*
 * Parses the hall's launch line into a LaunchLine. A FieldReader cuts thirteen "$"-ended fields
 * off the front, ParseInt16 checks the port and proxy numbers strictly, and LeadingNumber reads
 * the loose numbers: the zero-turn flag and the spectator seat. Whatever follows the thirteenth
 * "$" stays in the reader and is read only for a spectator line.
 */
#include "shell/launch_line.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace drovash {
namespace {

constexpr int FieldCount = 13;

// Cuts fields off the front of the line, each ended by its "$".
class FieldReader {
public:
    explicit FieldReader(const QString &text) : rest_(text) {}

    // Returns the text before the next "$" (empty for "$$") and drops it along with its "$". With
    // no "$" left it returns nothing and leaves the rest unchanged.
    std::optional<QString> Next() {
        const qsizetype dollar = rest_.indexOf(u'$');
        if (dollar < 0)
            return std::nullopt;
        QString field = rest_.left(dollar);
        rest_ = rest_.mid(dollar + 1);
        return field;
    }

    const QString &Rest() const { return rest_; }

private:
    QString rest_;
};

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

QString JoinCommandLine(const QStringList &arguments) {
    return arguments.join(u' ').trimmed();
}

std::optional<std::int16_t> ParseInt16(const QString &field) {
    const QString text = field.trimmed();
    qsizetype at = 0;
    bool negative = false;
    // A lone sign, or an empty field, has no digits and is refused.
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    if (at == text.size())
        return std::nullopt;
    long value = 0;
    for (; at < text.size(); ++at) {
        // isDigit also accepts digits from other scripts; the code-point test keeps only '0' to
        // '9'.
        if (!text[at].isDigit() || text[at].unicode() > u'9')
            return std::nullopt;
        value = value * 10 + (text[at].unicode() - u'0');
        // Stopping just past 32768 keeps the long from overflowing on long digit strings while
        // still letting "-32768" through.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // "-32768" passes here, but "32768" arrives as 32768 and is refused.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

double LeadingNumber(const QString &text) {
    qsizetype at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    auto digits = [&] {
        const qsizetype from = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at > from;
    };
    bool any = digits();
    // "5." and ".5" both count as numbers; "." alone has no digits and reads as 0.
    if (at < text.size() && text[at] == u'.') {
        ++at;
        any = digits() || any;
    }
    if (!any)
        return 0;
    qsizetype end = at;
    // The exponent joins the number only when digits follow it: "2e" and "2e+" read as 2, while
    // "-3e+2x" reads as -300.
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        if (digits())
            end = at;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    // An exponent too large, such as "1e999", reads as 0 rather than infinity.
    return ok && std::isfinite(value) ? value : 0;
}

LaunchParse ParseLaunchLine(const QString &raw) {
    LaunchParse result;
    const QString text = raw.trimmed();
    if (text.isEmpty()) {
        result.error = LaunchError::Empty;
        return result;
    }
    // An empty line is reported as Empty; fewer than thirteen "$" is Malformed. The numbers are
    // checked only after all thirteen fields are cut.
    FieldReader reader(text);
    QString fields[FieldCount];
    for (QString &field : fields) {
        auto next = reader.Next();
        if (!next) {
            result.error = LaunchError::Malformed;
            return result;
        }
        field = *next;
    }
    const auto serverPort = ParseInt16(fields[3]);
    const auto proxyType = ParseInt16(fields[5]);
    const auto proxyPort = ParseInt16(fields[7]);
    // The server port must be 1 to 32767. The proxy type and port may be any 16-bit value, zero
    // and negatives included.
    if (!serverPort || *serverPort < 1 || !proxyType || !proxyPort) {
        result.error = LaunchError::Malformed;
        return result;
    }
    LaunchLine &line = result.line;
    line.UserId = fields[0];
    line.SessionToken = fields[1];
    line.ServerHost = fields[2];
    line.ServerPort = *serverPort;
    line.RoomName = fields[4];
    line.ProxyType = *proxyType;
    line.ProxyHost = fields[6];
    line.ProxyPort = *proxyPort;
    line.ProxyUser = fields[8];
    line.ProxyPassword = fields[9];
    // Only a field reading as exactly 1 turns the flag on, for example "1", "1.0" or " 1x".
    line.ZeroTurnTime = LeadingNumber(fields[10]) == 1.0;
    line.HallTitle = fields[11];
    line.WindowCaption = fields[12];
    // The trimmed line decides: "…$" is a player, and "…$3" is a spectator whose seat
    // LeadingNumber reads from "3". Trailing text that reads as no number gives seat 0.
    line.IsSpectator = !text.endsWith(u'$');
    if (line.IsSpectator)
        line.SpectatorSeat = LeadingNumber(reader.Rest());
    return result;
}

} // namespace drovash
