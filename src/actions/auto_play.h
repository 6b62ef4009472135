#pragma once
// What the table shows when the clock runs out and it plays for the player.

namespace drovash {

struct TableContext;

// The turn is over for the player: clock, countdown and play buttons go away.
void MarkLocalPass(TableContext &context);
// The hand's card at `handIndex` goes into the player's play row as a single.
void ShowAutoPlayedCard(TableContext &context, int handIndex);
// The client takes the player's turns (the boss key, two time-outs): the
// turn time goes to zero, the badge shows and the table goes out of sight.
void TakeOverAutoPlay(TableContext &context);
// The player takes the turns back from automatic play at a click on its
// badge: the same as bringing the window back after the boss key.
void TakeBackFromAutoPlay(TableContext &context);
// Automatic play took over: the table and the side windows go out of sight
// and the hall stays minimised (not on a table that plays in view).
void HideAway(TableContext &context);

} // namespace drovash
