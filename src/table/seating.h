#pragma once
// Players arriving at the table and getting ready for the next hand.

#include "protocol/frame.h"

namespace drovash {

struct TableContext;

void HandleSeatInfo(TableContext &context, const Frame &frame);
void HandlePlayerReady(TableContext &context, const Frame &frame);

} // namespace drovash
