#pragma once

#include "rules/rank_count.h"
#include "rules/readings.h"

namespace drovash {

// The sequence walk shared by the classification and the hint search: L groups of g cards at the
// consecutive ranks s, s+1, ..., natural cards first, wild cards filling what is missing.
struct GroupRules {
    // Classification uses every selected card, so more natural cards than a group takes fail.
    bool surplusNaturalsFail = false;
    // A hinted single, pair, triple or bomb must hold at least one natural card of its rank.
    bool singleGroupNeedsNatural = false;
    // A hinted hard bomb is made of natural cards only.
    bool wildsMayFill = true;
};

struct GroupShape {
    int groupSize = 1;
    int length = 1;
};

// Takes the groups at start rank s out of counts and writes their acts-as ranks and rank list into
// row. Returns false as soon as a group cannot be placed, and for groups that would run outside
// the ranks 1..17 of the rank-count table. Acts-as ranks beyond the fourth wild
// card are not recorded (only four columns hold them); the rank list is always whole.
bool PlaceGroups(RankCounts &counts, int s, GroupShape shape, const GroupRules &rules,
                 ReadingRow &row);

// True when the shape holds exactly `cards` cards and fits a rank list.
bool ShapeFits(GroupShape shape, int cards);

} // namespace drovash
