#pragma once
// The four bid buttons: 10, 20 and 30 points, and no bid.

#include "protocol/frame.h"

namespace drovash {

struct TableContext;

// The bid frame of a button; the voice bytes only when voices are on.
Frame BuildBidOf(int button, std::uint8_t seat, bool voiceOn, int take);

void BidClick(TableContext &context, int button);

} // namespace drovash
