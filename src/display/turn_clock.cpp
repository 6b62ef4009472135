/*
 * Moves the clock picture and its countdown label as one to a player's view, colours the countdown
 * and shows or hides both together.
 */
#include "display/turn_clock.h"

#include "display/main_form.h"
#include "display/picture_box.h"

#include <QLabel>

namespace drovash {
namespace {

constexpr QPointF ClockAt[3] = {{800, 550}, {0, 290}, {930, 290}};
constexpr QSizeF ClockSize{81, 38};
constexpr double NumberLeft = 48;
constexpr int NumberTop = 6;
constexpr QRgb Green = 0x00FF00;
constexpr QRgb Red = 0xFF0000;

} // namespace

void TurnClock::MoveTo(int view, Units units) {
    // A view outside 0..2 falls back to the local player's place.
    const QRect clock = Scaled({ClockAt[view >= 0 && view < 3 ? view : 0], ClockSize}, units);
    form_.Time_Img->setGeometry(clock);
    const int extra = units.Small() ? 2 : 0;
    // The horizontal offset scales with the table (plus 2 pixels on small screens), the vertical 6
    // stays in pixels.
    form_.Number->move(clock.x() + static_cast<int>(NumberLeft * units.x) + extra,
                       clock.y() + NumberTop);
}

void TurnClock::Paint(int value, bool warning) {
    QLabel *number = form_.Number;
    QPalette palette = number->palette();
    // The digits are drawn in the palette's WindowText colour.
    palette.setColor(QPalette::WindowText, QColor(warning ? Red : Green));
    number->setPalette(palette);
    number->setText(QString::number(value));
}

void TurnClock::Show(int value) {
    Paint(value, false);
    form_.Number->show();
    form_.Time_Img->show();
    form_.Time_Img->raise();
    // Raised after the clock, so the digits draw over its picture.
    form_.Number->raise();
}

void TurnClock::Hide() {
    form_.Time_Img->hide();
    form_.Number->hide();
}

} // namespace drovash
