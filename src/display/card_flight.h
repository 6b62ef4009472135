#pragma once
// The flying card of the deal: one step of 300 table units every second
// tick of its 20 ms timer (every 40 ms), downwards to the hand or sideways
// to an opponent. A side flight first drops from the pile to the side row.

#include <QPoint>

namespace drovash {

enum class Flight { None, Down, Left, Right };

struct CardFlight {
    Flight direction = Flight::None;
    int tickCount = 0;
    double lastStep = -1e9; // clock reading of the last step, seconds

    // One timer tick. Moves `card` (its top-left, in table pixels) when a step
    // is due; `pileTop` is the dealer pile's top, `sideRowTop` the side rows'.
    void Tick(QPoint &card, int pileTop, int sideRowTop, double now);
};

inline constexpr int FlightStep = 300; // table units, not scaled
inline constexpr int FlightTickMs = 20;
inline constexpr double FlightPacing = 0.04;

} // namespace drovash
