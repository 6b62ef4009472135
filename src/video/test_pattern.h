#pragma once
// The picture a test-pattern camera sends: a player's own colour over the top half, the
// player's name and a clock in a dark strip, and colour bars that move with the time in the
// bottom quarter. The top half alone tells whose stream a pane shows.

#include <QColor>
#include <QImage>
#include <QString>

namespace drovash {

// The colour of a player's pattern, the same in every client: a full hue taken from the name.
QColor PatternColour(const QString &name);

// The pattern at a moment (seconds on the table's clock), 320 x 240.
QImage TestPattern(const QString &name, const QColor &colour, double now);

// The band that carries only the pattern's colour.
inline constexpr int kPatternColourRows = 120;

} // namespace drovash
