#pragma once
// The local player's turn stays in view: side windows left over the play or
// bid buttons, the hand or the clock move up out of the way when the turn
// starts, or close when they are a passing view or cannot move clear.

namespace drovash {

struct TableContext;

void KeepTurnInView(TableContext &context);

} // namespace drovash
