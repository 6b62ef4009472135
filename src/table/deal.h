#pragma once
// The deal on screen: the sixteen cards fly one by one from the dealer pile
// into the hand, and for each a face-down card flies to the right and to the
// left player. It runs on the flight timer without blocking; while it runs the
// pump holds, so frames that arrive meanwhile are handled after it, in order.

#include "display/card_flight.h"
#include "protocol/frame.h"

#include <QPoint>

#include <functional>

namespace drovash {

struct TableContext;

class DealAnimation {
public:
    explicit DealAnimation(TableContext &context);

    // Reads the hand from the deal frame and starts the flights; `done` runs
    // once the last card has landed and the fans and bottom cards are shown.
    void Start(const Frame &frame, std::function<void()> done);
    bool Running() const { return running_; }

    // One tick of the flight timer (trmMovePai).
    void Tick();

private:
    void BeginCard();
    void BeginFlight(Flight direction, bool face);
    void Land();
    void Finish();

    TableContext &context_;
    std::function<void()> done_;
    CardFlight flight_;
    QPoint card_;
    int cardIndex_ = 0;
    bool running_ = false;
};

} // namespace drovash
