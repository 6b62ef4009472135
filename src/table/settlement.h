#pragma once
// The end of a hand on screen: the opponents' cards face up, the result
// picture, the score and history boards, the coins and levels, the hand
// record, and the countdown to the next hand.

#include "protocol/frame.h"

namespace drovash {

class Pump;
class SidePanels;
struct TableContext;

// Handles a settlement frame. The score board's result lists are expected
// empty (Score::ClearResultLists); the hand is recorded in the panels' record
// file. A revealed card that would lie past the hand ends the handling there.
void ShowSettlement(TableContext &context, const Frame &frame, SidePanels &panels);
// The start countdown at the local player's clock, with the time left.
void ShowStartCountdown(TableContext &context);
// The result picture leaves about four seconds after the settlement, in its
// step of the pump's tick.
void AddResultPictureTimeout(Pump &pump, TableContext &context);

} // namespace drovash
