// Parses arbitrary launch lines (the bytes read as UTF-8, as the command line
// arrives) and checks what a parsed line promises the start-up sequence.

#include "shell/launch_line.h"
#include "support/require.h"

#include <cmath>
#include <cstdint>

using drovash::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const drovash::LaunchParse parse = drovash::ParseLaunchLine(text);
    if (text.trimmed().isEmpty())
        Require(parse.error == drovash::LaunchError::Empty);
    if (parse.error == drovash::LaunchError::None) {
        const drovash::LaunchLine &line = parse.line;
        Require(line.ServerPort >= 1);
        Require(std::isfinite(line.SpectatorSeat));
        Require(line.IsSpectator || line.SpectatorSeat == 0);
        for (const QString *field : {&line.UserId, &line.SessionToken, &line.ServerHost,
                                     &line.RoomName, &line.HallTitle, &line.WindowCaption})
            Require(!field->contains(u'$'));
    }
    for (const QString &field : text.split(u'$')) {
        Require(std::isfinite(drovash::LeadingNumber(field)));
        // A strict number reads the same as the leading number.
        if (const auto number = drovash::ParseInt16(field))
            Require(drovash::LeadingNumber(field.trimmed()) == *number);
    }
    return 0;
}
