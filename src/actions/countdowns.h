#pragma once
// The two countdowns of the pump: the play countdown, which plays for the
// player when the turn times out, and the bid and start countdown, which bids
// nothing or readies the player for the next hand when it runs out. Both
// step on the clock, once a second, in their slots of the pump's tick.

namespace drovash {

class Pump;
struct TableContext;

void AddCountdownTasks(Pump &pump, TableContext &context);

} // namespace drovash
