/*
 * Tests the hint search. FindHints fills a HintState with candidate plays of the table's kind that
 * beat the table, lowest first, each a row whose ranks RankListOf reads out. SearchHints is the
 * lower-level search those candidates come from. ShowNextHint turns the candidate at NextHint into
 * a mask of hand positions to raise, advancing and wrapping the cursor. LeadHint uses LeadCursor
 * to step through the hand's groups when there is no table play to answer.
 */
#include "rules/hints.h"

#include "rules/card_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace drovash {
namespace {

using test::Hand;
using test::RankFaces;
using test::Ranks;
using test::Table;

// Renders the first `cards` ranks of each of the HintCount rows as notation, so cases can list
// expected candidates as plain strings.
std::vector<std::string> Candidates(const HintState &state, int cards) {
    std::vector<std::string> candidates;
    for (int i = 0; i < state.HintCount; ++i) {
        candidates.push_back(
            RankFaces(RankListOf(state.Hints[static_cast<std::size_t>(i)], cards)));
    }
    return candidates;
}

// Scans every one of the kMaxHandCards slots, not just the hand's length, so a mask bit set past
// the hand would still show up.
std::vector<int> Positions(const HandMask &mask) {
    std::vector<int> positions;
    for (int i = 0; i < kMaxHandCards; ++i) {
        if (mask[static_cast<std::size_t>(i)]) {
            positions.push_back(i);
        }
    }
    return positions;
}

// One FindHints case: a table play of tableKind with tableRanks against a hand, and the candidate
// list expected in order.
struct HintCase {
    const char *name;
    PlayKind tableKind;
    const char *tableRanks;
    const char *hand;
    std::vector<std::string> candidates;
};

// Candidates run lowest first in the game's rank order, so "3" follows "K". For "wild cards fill a
// straight" against 5 6 7 with 6 8 9 *2: 6 7 8 and 7 8 9 use the wild as 7, and 8 9 10 uses it as
// 10.
const std::vector<HintCase> kHintCases = {
    {"one single per rank above the table", kSingle, "9", "10 10 K 3", {"10", "K", "3"}},
    {"pairs from a triple and a pair", kPair, "9 9", "10 10 10 J J", {"10 10", "J J"}},
    {"straights above the table's lowest rank",
     kStraight,
     "5 6 7",
     "6 7 8 9 10",
     {"6 7 8", "7 8 9", "8 9 10"}},
    {"nothing ends above K", kStraight, "9 10 J Q K", "9 10 J Q K A 2 *3", {}},
    {"straight counted from a wild card's rank 3",
     kStraight,
     "r3 4 5",
     "4 5 6 7",
     {"4 5 6", "5 6 7"}},
    {"wild cards fill a straight", kStraight, "5 6 7", "6 8 9 *2", {"6 7 8", "7 8 9", "8 9 10"}},
    {"no straight of four that the rules read as a bomb",
     kStraight,
     "4 5 6 7",
     "8 9 *2 *2 *2",
     {"6 7 8 9", "7 8 9 10", "8 9 10 J"}},
    {"pair runs", kPairRun, "4 4 5 5 6 6", "5 5 6 6 7 7 8 8", {"5 5 6 6 7 7", "6 6 7 7 8 8"}},
    {"triples need a natural card", kTriple, "5 5 5", "6 6 6 8 *2 *2", {"6 6 6", "8 8 8"}},
    {"hard bomb of natural cards", kHardBomb, "9 9 9 9", "10 10 10 10", {"10 10 10 10"}},
    {"no hard bomb with a wild card", kHardBomb, "9 9 9 9", "10 10 10 *J", {}},
    {"nothing answers a soft bomb", kSoftBomb, "5 5 5 5", "9 9 9 9 *J", {}},
    {"nothing answers three wild cards and a pair",
     kWildsWithPair,
     "J J J 5 5",
     "6 6 *2 *2 *2",
     {}},
    {"nothing answers four wild cards and singles",
     kWildsWithSingles,
     "J J J J 5 7",
     "6 8 *2 *2 *2 *2",
     {}},
    {"nothing answers four wild cards and pairs",
     kWildsWithTwoPairs,
     "J J J J 5 5 7 7",
     "6 6 8 8 *2 *2 *2 *2",
     {}},
    {"kind 12 is not searched", kKind12, "5 5", "6 6 7 7", {}},
    {"a wild card pairs with a natural card of another rank", kPair, "8 8", "9 *J", {"9 9"}},
    {"a lone wild card is a single of its own rank", kSingle, "4", "*7 9", {"7", "9"}},
    {"two wild cards are no single", kSingle, "4", "*7 *7 9", {"9"}},
    {"two wild cards are a pair of their own rank", kPair, "4 4", "*7 *7 9", {"7 7", "9 9"}},
    {"four wild cards are a hard bomb of their own rank",
     kHardBomb,
     "5 5 5 5",
     "*7 *7 *7 *7",
     {"7 7 7 7"}},
};

// Besides the candidate list, every row found must carry the table's own kind.
TEST(FindHints, OffersThePlaysOfTheTableKindLowestFirst) {
    for (const HintCase &c : kHintCases) {
        SCOPED_TRACE(c.name);
        const TablePlay table = Table(c.tableKind, c.tableRanks);
        HintState state;
        FindHints(table, Hand(c.hand), state);
        EXPECT_EQ(Candidates(state, table.LastPlayCount), c.candidates);
        for (int i = 0; i < state.HintCount; ++i) {
            EXPECT_EQ(KindOf(state.Hints[static_cast<std::size_t>(i)]), c.tableKind);
        }
    }
}

TEST(FindHints, RecordsWhatTheWildCardsStandFor) {
    HintState state;
    FindHints(Table(kStraight, "5 6 7"), Hand("6 8 10 *2"), state);
    ASSERT_EQ(state.HintCount, 2);
    EXPECT_EQ(state.Hints[0][kFirstActsAsColumn], 7);
    EXPECT_EQ(state.Hints[1][kFirstActsAsColumn], 9);
}

// One card of each rank from kLowestRank to kHighestRank plus one wild card gives 13 singles. The
// second call appends to the same state rather than resetting it, and stops at kMaxHints. Rows 13
// to 20 take the ranks 4 to J, so row 20 reads J.
TEST(SearchHints, OffersAtMostTwentyOneCandidates) {
    HintState state;
    RankCounts counts{};
    counts[kWildBucket] = 1;
    for (int r = kLowestRank; r <= kHighestRank; ++r) {
        counts[static_cast<std::size_t>(r)] = 1;
    }
    SearchHints(kSingle, 1, 1, 1, 4, 16, counts, 0, state);
    EXPECT_EQ(state.HintCount, 13);
    SearchHints(kSingle, 1, 1, 1, 4, 16, counts, 0, state);
    EXPECT_EQ(state.HintCount, kMaxHints);
    EXPECT_EQ(RankFaces(RankListOf(state.Hints[20], 1)), "J");
}

// Twenty wild cards and no naturals meet start, top and size arguments that make no sense. However
// many rows come back, every rank in them must lie in 3..16.
TEST(SearchHints, StaysInsideTheTablesWhateverItIsGiven) {
    RankCounts counts{};
    counts[kWildBucket] = 20;
    struct Shape {
        const char *name;
        int n, groupSize, length, start, top;
    };
    for (const Shape &s : std::vector<Shape>{{"start below the wild bucket", 3, 1, 3, -50, 13},
                                             {"top past the table", 1, 1, 1, 4, 9000},
                                             {"more cards than a row holds", 24, 2, 12, 3, 16},
                                             {"groups that do not make n", 5, 2, 2, 3, 13}}) {
        SCOPED_TRACE(s.name);
        HintState state;
        SearchHints(kPairRun, s.n, s.groupSize, s.length, s.start, s.top, counts, 0, state);
        for (int i = 0; i < state.HintCount; ++i) {
            const auto ranks = RankListOf(state.Hints[static_cast<std::size_t>(i)], s.n);
            EXPECT_TRUE(std::ranges::all_of(ranks, [](int r) { return r >= 3 && r <= 16; }));
        }
    }
}

// Against 8 8 the hand offers 9 9 (positions 2, 3) and 10 10 (the wild J and the 10 at 0, 1).
// Three presses raise the first, then the second with row 1, then wrap back to the first.
TEST(ShowNextHint, RaisesEachCandidateInTurnAndStartsAgain) {
    // Wild cards stand first once the landlord is known.
    const std::vector<HandItem> hand = Hand("*J 10 9 9 8");
    const TablePlay table = Table(kPair, "8 8");
    HintState state;
    FindHints(table, hand, state);
    ASSERT_EQ(Candidates(state, 2), (std::vector<std::string>{"9 9", "10 10"}));

    EXPECT_EQ(Positions(ShowNextHint(hand, table.LastPlayCount, state).raise),
              (std::vector<int>{2, 3}));
    const HintRaise second = ShowNextHint(hand, table.LastPlayCount, state);
    EXPECT_EQ(Positions(second.raise), (std::vector<int>{0, 1}));
    EXPECT_EQ(second.row, 1);
    EXPECT_EQ(Positions(ShowNextHint(hand, table.LastPlayCount, state).raise),
              (std::vector<int>{2, 3}));
}

// The pair 8 8 is made from the wild J at position 1 and the 8 at position 3. The raise must find
// the wild where it actually sits rather than assume it leads the hand.
TEST(ShowNextHint, FindsTheWildCardWhereverTheHandOrderPutsIt) {
    // In rank order without wild cards first the wild J sits among the ranks.
    const std::vector<HandItem> hand = Hand("Q *J 10 8");
    const TablePlay table = Table(kPair, "7 7");
    HintState state;
    FindHints(table, hand, state);
    ASSERT_EQ(Candidates(state, 2), (std::vector<std::string>{"8 8", "10 10", "Q Q"}));
    EXPECT_EQ(Positions(ShowNextHint(hand, table.LastPlayCount, state).raise),
              (std::vector<int>{1, 3}));
}

// The four 10s sit at positions 1 to 4. An empty state returns row -1 and leaves NextHint at 0. A
// NextHint of 40, past HintCount, restarts at row 0 even with an out-of-range count of 400.
TEST(ShowNextHint, RaisesFourCardsForABombAndNothingWithoutCandidates) {
    const std::vector<HandItem> hand = Hand("2 10 10 10 10 5");
    HintState state;
    FindHints(Table(kHardBomb, "9 9 9 9"), hand, state);
    EXPECT_EQ(Positions(ShowNextHint(hand, 4, state).raise), (std::vector<int>{1, 2, 3, 4}));

    HintState empty;
    EXPECT_EQ(ShowNextHint(hand, 4, empty).row, -1);
    EXPECT_EQ(empty.NextHint, 0);

    // A cursor from elsewhere falls back to the first candidate.
    state.NextHint = 40;
    EXPECT_EQ(ShowNextHint(hand, 400, state).row, 0);
}

// `presses` holds, for each successive LeadHint call, the positions it must raise.
struct LeadCase {
    const char *name;
    const char *hand; // left to right as displayed
    std::vector<std::vector<int>> presses;
};

// The low end is the right of the display. In "3 3 K 7 7 7" the 7s at 3..5 come first, then the K
// at 2, then the 3s at 0..1, then the cycle restarts.
const std::vector<LeadCase> kLeadCases = {
    {"groups from the low end, then again", "3 3 K 7 7 7", {{3, 4, 5}, {2}, {0, 1}, {3, 4, 5}}},
    {"a group starting at the eighth card from the right goes one card at a time",
     "3 Q Q 9 8 7 6 5 4 4",
     {{8, 9}, {7}, {6}, {5}, {4}, {3}, {2}, {1}, {0}, {8, 9}}},
    {"a group may not reach the ninth card from the right",
     "9 9 9 9 8 7 6 5 4",
     {{8}, {7}, {6}, {5}, {4}, {1, 2, 3}, {0}, {8}}},
    {"up to three wild cards are raised together", "*J *J *J", {{0, 1, 2}, {0, 1, 2}}},
    {"a single card", "5", {{0}, {0}}},
};

// Each case starts from a fresh HintState, so its cursor begins at the low end.
TEST(LeadHint, StepsThroughTheGroupsOfTheHand) {
    for (const LeadCase &c : kLeadCases) {
        SCOPED_TRACE(c.name);
        const std::vector<HandItem> hand = Hand(c.hand);
        HintState state;
        for (const std::vector<int> &press : c.presses) {
            EXPECT_EQ(Positions(LeadHint(hand, state)), press);
        }
    }
}

// Cursors of 15 and -2 both fall back to the lowest group, the 7s at 1 and 2. An empty hand raises
// nothing.
TEST(LeadHint, ACursorPastTheHandStartsAgainAtTheLowEnd) {
    HintState state;
    state.LeadCursor = 15;
    EXPECT_EQ(Positions(LeadHint(Hand("K 7 7"), state)), (std::vector<int>{1, 2}));
    state.LeadCursor = -2;
    EXPECT_EQ(Positions(LeadHint(Hand("K 7 7"), state)), (std::vector<int>{1, 2}));
    EXPECT_TRUE(LeadHint({}, state).none());
}

} // namespace
} // namespace drovash
