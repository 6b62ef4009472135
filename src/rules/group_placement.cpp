/*
 * Places runs of equal-sized rank groups into one reading row for the classifier and the hint
 * search. ShapeFits checks a shape's card total. PlaceGroups then takes natural cards rank by
 * rank, draws any shortfall from the wild bucket, and writes the acts-as and rank columns.
 * GroupRules decides whether leftover naturals, a group lacking any natural card, or wild fills
 * make it fail.
 */
#include "rules/group_placement.h"

namespace drovash {

bool ShapeFits(GroupShape shape, int cards) {
    return shape.groupSize >= 1 && shape.length >= 1 && cards <= kMaxHandCards &&
           shape.groupSize * shape.length == cards;
}

bool PlaceGroups(RankCounts &counts, int s, GroupShape shape, const GroupRules &rules,
                 ReadingRow &row) {
    // Rejects a start below 1 or a run reaching past the table, before any count changes.
    if (s < 1 || s + shape.length > kRankCountSize ||
        shape.groupSize * shape.length > kMaxHandCards) {
        return false;
    }
    int placed = 0;
    int wildsUsed = 0;
    for (int k = 0; k < shape.length; ++k) {
        const auto r = static_cast<std::size_t>(s + k);
        if (rules.singleGroupNeedsNatural && shape.length == 1 && counts[r] == 0) {
            return false;
        }
        // Example: a pair at rank 6 with one natural 6 gives 1 - 2 = -1, so one wild card is taken
        // and acts as 6.
        counts[r] = static_cast<std::int16_t>(counts[r] - shape.groupSize);
        if (counts[r] > 0 && rules.surplusNaturalsFail) {
            return false;
        }
        if (counts[r] < 0) {
            const int missing = -counts[r];
            counts[kWildBucket] = static_cast<std::int16_t>(counts[kWildBucket] - missing);
            // Counts stay partly changed on failure; MatchSequence restores its saved copy
            // afterwards.
            if (!rules.wildsMayFill || counts[kWildBucket] < 0) {
                return false;
            }
            for (int m = 0; m < missing; ++m, ++wildsUsed) {
                if (wildsUsed < kActsAsColumns) {
                    row[static_cast<std::size_t>(kFirstActsAsColumn + wildsUsed)] =
                        static_cast<std::int16_t>(r);
                }
            }
            counts[r] = 0;
        }
        for (int g = 0; g < shape.groupSize; ++g, ++placed) {
            row[static_cast<std::size_t>(kFirstRankColumn + placed)] = static_cast<std::int16_t>(r);
        }
    }
    return true;
}

} // namespace drovash
