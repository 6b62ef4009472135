/*
 * Moves the dealt card one step per due tick: straight down, or for a side flight first a jump
 * from the pile row to the side row, then sideways.
 */
#include "display/card_flight.h"

namespace drovash {

void CardFlight::Tick(QPoint &card, int pileTop, int sideRowTop, double now) {
    ++tickCount;
    // A step waits until 0.04 seconds have passed since the last one, or until this is the second
    // tick since then.
    if (now - lastStep < FlightPacing && tickCount < 2)
        return;
    lastStep = now;
    tickCount = 0;
    switch (direction) {
    case Flight::Down:
        card.ry() += FlightStep;
        break;
    case Flight::Left:
    case Flight::Right:
        if (card.y() == pileTop)
            card.setY(sideRowTop);
        else
            card.rx() += direction == Flight::Left ? -FlightStep : FlightStep;
        break;
    case Flight::None:
        break;
    }
}

} // namespace drovash
