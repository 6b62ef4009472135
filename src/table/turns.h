#pragma once
// The bidding and the turns of a hand: who bids or plays next, the bids and
// passes as words, the landlord and the bottom cards, the clock.

#include "protocol/frame.h"

#include <QString>

namespace drovash {

struct TableContext;

void HandleBidding(TableContext &context, const Frame &frame);
void HandlePlayFrame(TableContext &context, const Frame &frame);

} // namespace drovash
