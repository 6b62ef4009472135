#pragma once
// An opponent's play on screen: the new cards in the player's row, the play
// to beat recorded, the fan shrunk, an emptied hand noticed.

#include "protocol/frame.h"

namespace drovash {

struct TableContext;

void HandlePlay(TableContext &context, const Frame &frame);

} // namespace drovash
