#pragma once
// The start button AnNiu(2): readies the player for the next hand, or, when
// the table cannot go on, leaves it for the hall.

namespace drovash {

struct TableContext;

void StartButtonClick(TableContext &context);

} // namespace drovash
