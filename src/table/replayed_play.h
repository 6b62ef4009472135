#pragma once
// In a replay the player's own plays come from the server's relay: the
// played cards leave the hand for the play row as they did when the player
// played them.

#include "protocol/play_frame.h"

namespace drovash {

struct TableContext;

void ShowReplayedLocalPlay(TableContext &context, const PlayFields &played);

} // namespace drovash
