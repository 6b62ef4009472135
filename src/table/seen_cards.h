#pragma once
// The cards the local player sees in a hand (the own hand, the bottom cards,
// every play) go into the hand's tally; the card counter and the wild rank
// beside the base score show it.

#include "rules/card.h"

namespace drovash {

struct TableContext;

void NoteSeenCard(TableContext &context, CardCode code);
// The counter and the wild rank show the tally as it is now.
void ShowSeenCards(TableContext &context);

} // namespace drovash
