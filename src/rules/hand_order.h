#pragma once

#include "rules/hand.h"

#include <span>

namespace drovash {

// Both sorts reorder hand items in place and return where each item came from; drawing the
// moved pictures and keeping raised cards raised is the display's part.
// At most kMaxHandCards items from `start` are sorted; a range past the end is cut.

// Rank order: highest rank first, equal ranks by descending suit bit. With wildsFirst the wild
// cards lead the hand.
HandOrder SortHand(std::span<HandItem> items, int count, bool wildsFirst, int start = 0);

// Group order: four of a kind before triples before pairs before single cards, each group by
// descending rank. With wildsFirst the wild cards lead the hand as one group of their own.
HandOrder SortHandByGroups(std::span<HandItem> items, int count, bool wildsFirst);

} // namespace drovash
