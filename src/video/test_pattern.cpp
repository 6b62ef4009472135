/*
 * Paints the test-pattern picture. A colour band comes from a hash of the player's name. A dark
 * strip holds the name on the left and a time-of-day clock on the right. Eight colour bars slide
 * right with the clock and wrap around. PatternColour and TestPattern stand apart: the caller
 * hands the colour in, so a pattern can use a colour other than its name's.
 */
#include "video/test_pattern.h"

#include "video/frame_codec.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <cstdint>

namespace drovash {

namespace {

// The dark strip starts right under the colour band, so the band's rows carry nothing but the
// colour.
constexpr int kTextTop = kPatternColourRows;
constexpr int kBarsTop = 180;
constexpr int kBarWidth = 40;
constexpr double kBarsPixelsPerSecond = 40.0;
constexpr int kSecondsPerDay = 24 * 60 * 60;

constexpr std::array<QRgb, 8> kBars{0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00,
                                    0xFF00FF, 0xFF0000, 0x0000FF, 0x000000};

QString ClockText(double now) {
    // Example: now = 90061.7 floors to 90061, and modulo a day that is 3661, shown as 01:01:01.
    const int seconds = static_cast<int>(std::fmod(std::floor(now), kSecondsPerDay));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QColor PatternColour(const QString &name) {
    // FNV-1a over the UTF-16 code units: stable across runs and builds, unlike qHash.
    std::uint32_t hash = 2166136261u;
    for (const QChar c : name) {
        // Hash % 360 below turns the hash into a hue, so equal names give equal colours.
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return QColor::fromHsv(static_cast<int>(hash % 360u), 255, 230);
}

QImage TestPattern(const QString &name, const QColor &colour, double now) {
    QImage picture(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, kFrameWidth, kPatternColourRows, colour);
    painter.fillRect(0, kTextTop, kFrameWidth, kBarsTop - kTextTop, QColor(32, 32, 32));

    const int cycle = kBarWidth * static_cast<int>(kBars.size());
    // The cycle is 8 × 40 = 320 pixels. At now = 2.5 the shift is 100; it stays within 0..319.
    const int shift = static_cast<int>(std::fmod(now * kBarsPixelsPerSecond, cycle));
    // Starting one cycle to the left keeps the frame's left edge covered after shifting right by
    // up to a cycle.
    for (int x = -cycle; x < kFrameWidth; x += kBarWidth) {
        const int left = x + shift;
        // Offsetting by the cycle keeps the index non-negative: x = -320 and x = 0 both give bar
        // 0. The colour follows x, not left, so each bar keeps its colour as it moves.
        const int bar = ((x + cycle) / kBarWidth) % static_cast<int>(kBars.size());
        painter.fillRect(left, kBarsTop, kBarWidth, kFrameHeight - kBarsTop, QColor(kBars[bar]));
    }

    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(18);
    painter.setFont(font);
    const QRect text(8, kTextTop, kFrameWidth - 16, kBarsTop - kTextTop);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, ClockText(now));
    return picture;
}

} // namespace drovash
