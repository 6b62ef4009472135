/*
 * Checks ClassifyPlay, which reads a selection as every play it can form. It returns a mask of
 * kind bits and writes one Readings row per reading. Each row holds the kind, the rank list with
 * every wild card replaced by the rank it stands for, and, from kFirstActsAsColumn on, the ranks
 * the wild cards were placed at. ExpectReadings compares all three parts of each row against a
 * case table, once for leads and once for follows. Further tests pin what stale rows keep, the
 * kMaxReadings cap, how MatchSequence restores counts and bounds bad shapes, and rejection of
 * impossible selections.
 */
#include "rules/classify.h"

#include "rules/card_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace drovash {
namespace {

using test::RankFaces;
using test::Selection;

// An empty actsAs means no wild card was placed, as in a pair, where wild cards count at their own
// rank.
struct ExpectedReading {
    PlayKind kind;
    const char *ranks;  // the rank list, wild cards as the rank they stand for
    const char *actsAs; // the acts-as columns written, in the order the wild cards were placed
};

// A table of 0 means leading. result is the OR of the readings' kind bits: 20 is the triple's 16
// plus the straight's 4.
struct ClassifyCase {
    const char *name;
    PlayKind table;
    const char *cards;
    std::uint16_t result;
    std::vector<ExpectedReading> readings;
};

// Readings come fixed shapes first, then pair runs, then straights, each from the lowest start.
// Runs may end at K but not reach A, and with a wild card they may start at r3. 132 and 140 add
// the straight bit 4, and for 140 also the pair-run bit 8, to the 128 of the
// four-wilds-and-singles shape.
const std::vector<ClassifyCase> kLeadCases = {
    {"natural single", 0, "9", 1, {{kSingle, "9", ""}}},
    {"wild single stands for its own rank", 0, "*7", 1, {{kSingle, "7", "7"}}},
    {"natural pair", 0, "9 9", 2, {{kPair, "9 9", ""}}},
    {"natural and wild of one rank pair", 0, "9 *9", 2, {{kPair, "9 9", ""}}},
    {"two wild cards of one rank pair", 0, "*9 *9", 2, {{kPair, "9 9", ""}}},
    {"natural and wild of another rank do not pair", 0, "9 *5", 0, {}},
    {"natural straight", 0, "4 5 6", 4, {{kStraight, "4 5 6", ""}}},
    {"straight with a wild card reads at both ends",
     0,
     "4 5 6 *9",
     4,
     {{kStraight, "r3 4 5 6", "r3"}, {kStraight, "4 5 6 7", "7"}}},
    {"wild card fills the gap of a straight", 0, "5 6 8 *J", 4, {{kStraight, "5 6 7 8", "7"}}},
    {"straight may end at K", 0, "9 10 J Q K", 4, {{kStraight, "9 10 J Q K", ""}}},
    {"straight may not reach A", 0, "10 J Q K A", 0, {}},
    {"triple and pair is no play", 0, "4 4 4 5 5", 0, {}},
    {"two triples are no play", 0, "4 4 4 5 5 5", 0, {}},
    {"natural triple", 0, "8 8 8", 16, {{kTriple, "8 8 8", ""}}},
    {"triple of threes", 0, "3 3 3", 16, {{kTriple, "3 3 3", ""}}},
    {"three wild cards are a triple of their own rank",
     0,
     "*J *J *J",
     16,
     {{kTriple, "J J J", "J J J"}}},
    {"one natural and two wild cards read as triple, then as straights",
     0,
     "8 *J *J",
     20,
     {{kTriple, "8 8 8", "8 8"},
      {kStraight, "6 7 8", "6 7"},
      {kStraight, "7 8 9", "7 9"},
      {kStraight, "8 9 10", "9 10"}}},
    {"natural pair run", 0, "5 5 6 6 7 7", 8, {{kPairRun, "5 5 6 6 7 7", ""}}},
    {"two pairs are no pair run", 0, "5 5 6 6", 0, {}},
    {"wild card completes a pair run", 0, "5 5 6 7 7 *J", 8, {{kPairRun, "5 5 6 6 7 7", "6"}}},
    {"pair run may end at K", 0, "J J Q Q K K", 8, {{kPairRun, "J J Q Q K K", ""}}},
    {"pair run may not reach A", 0, "Q Q K K A A", 0, {}},
    {"hard bomb of natural cards", 0, "8 8 8 8", 1024, {{kHardBomb, "8 8 8 8", ""}}},
    {"soft bomb with one wild card", 0, "8 8 8 *J", 512, {{kSoftBomb, "8 8 8 8", "8"}}},
    {"soft bomb with three wild cards", 0, "8 *J *J *J", 512, {{kSoftBomb, "8 8 8 8", "8 8 8"}}},
    {"four wild cards are a hard bomb of their own rank",
     0,
     "*J *J *J *J",
     1024,
     {{kHardBomb, "J J J J", "J J J J"}}},
    {"three wild cards and a pair",
     0,
     "9 9 *J *J *J",
     64,
     {{kWildsWithPair, "J J J 9 9", "J J J"}}},
    {"three wild cards and a pair of threes is no play", 0, "3 3 *J *J *J", 0, {}},
    {"four wild cards and two singles, then straights",
     0,
     "5 9 *J *J *J *J",
     132,
     {{kWildsWithSingles, "J J J J 5 9", "J J J J"},
      {kStraight, "4 5 6 7 8 9", "4 6 7 8"},
      {kStraight, "5 6 7 8 9 10", "6 7 8 10"}}},
    {"fixed shape, then pair runs, then straights, each from the lowest",
     0,
     "6 7 *J *J *J *J",
     140,
     {{kWildsWithSingles, "J J J J 6 7", "J J J J"},
      {kPairRun, "5 5 6 6 7 7", "5 5 6 7"},
      {kPairRun, "6 6 7 7 8 8", "6 7 8 8"},
      {kStraight, "r3 4 5 6 7 8", "r3 4 5 8"},
      {kStraight, "4 5 6 7 8 9", "4 5 8 9"},
      {kStraight, "5 6 7 8 9 10", "5 8 9 10"},
      {kStraight, "6 7 8 9 10 J", "8 9 10 J"}}},
    {"four wild cards and two pairs",
     0,
     "5 5 9 9 *J *J *J *J",
     256,
     {{kWildsWithTwoPairs, "J J J J 5 5 9 9", "J J J J"}}},
};

// When following, only the table's kind and bombs are read. So 8 *J *J gives just the straights
// against a straight and just the triple against a triple, and a shape of another kind yields 0.
const std::vector<ClassifyCase> kFollowCases = {
    {"bombs are read whatever lies on the table",
     kSingle,
     "8 8 8 8",
     1024,
     {{kHardBomb, "8 8 8 8", ""}}},
    {"soft bomb read against a pair", kPair, "8 8 8 *J", 512, {{kSoftBomb, "8 8 8 8", "8"}}},
    {"single answers a single", kSingle, "*7", 1, {{kSingle, "7", "7"}}},
    {"pair answers a pair", kPair, "9 9", 2, {{kPair, "9 9", ""}}},
    {"pair does not answer a single", kSingle, "9 9", 0, {}},
    {"single does not answer a pair", kPair, "9", 0, {}},
    {"pair does not answer a straight", kStraight, "9 9", 0, {}},
    {"against a straight only straights are read",
     kStraight,
     "8 *J *J",
     4,
     {{kStraight, "6 7 8", "6 7"}, {kStraight, "7 8 9", "7 9"}, {kStraight, "8 9 10", "9 10"}}},
    {"against a triple only the triple is read",
     kTriple,
     "8 *J *J",
     16,
     {{kTriple, "8 8 8", "8 8"}}},
    {"pair run answers a pair run", kPairRun, "5 5 6 6 7 7", 8, {{kPairRun, "5 5 6 6 7 7", ""}}},
    {"three wild cards and a pair answer their kind",
     kWildsWithPair,
     "9 9 *J *J *J",
     64,
     {{kWildsWithPair, "J J J 9 9", "J J J"}}},
    {"three wild cards and a pair do not answer a straight", kStraight, "9 9 *J *J *J", 0, {}},
    {"three wild cards do not answer a single", kSingle, "*J *J *J", 0, {}},
};

void ExpectReadings(const ClassifyCase &c) {
    // Selection puts natural cards before wild cards, which is the order the acts-as columns
    // follow.
    const std::vector<CardCode> cards = Selection(c.cards);
    Readings readings;
    EXPECT_EQ(ClassifyPlay(c.table, cards, readings), c.result);
    // ASSERT stops the test before rows past the count are indexed.
    ASSERT_EQ(readings.ReadingCount, static_cast<int>(c.readings.size()));
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        SCOPED_TRACE("reading " + std::to_string(i));
        const ReadingRow &row = readings.Rows[i];
        EXPECT_EQ(KindOf(row), c.readings[i].kind);
        // The rank list spans as many columns as cards were chosen.
        EXPECT_EQ(RankFaces(RankListOf(row, static_cast<int>(cards.size()))), c.readings[i].ranks);
        const std::string expectedActsAs = c.readings[i].actsAs;
        // Counts the ranks written: "6 7" is 2 and an empty string is 0. Only that many acts-as
        // columns are compared, because the columns past them may hold values from an earlier
        // call.
        const auto placed = static_cast<std::size_t>(std::ranges::count(expectedActsAs, ' ') +
                                                     (expectedActsAs.empty() ? 0 : 1));
        EXPECT_EQ(RankFaces(std::span(row).subspan(kFirstActsAsColumn, placed)), expectedActsAs);
    }
}

TEST(ClassifyPlay, ReadsEveryKindWhenLeading) {
    for (const ClassifyCase &c : kLeadCases) {
        SCOPED_TRACE(c.name);
        ExpectReadings(c);
    }
}

TEST(ClassifyPlay, ReadsOnlyTheTableKindAndBombsWhenFollowing) {
    for (const ClassifyCase &c : kFollowCases) {
        SCOPED_TRACE(c.name);
        ExpectReadings(c);
    }
}

TEST(ClassifyPlay, RowsKeepWhatALaterReadingDoesNotWrite) {
    Readings readings;
    // Fills row 0 with r3 4 5 6, its wild card placed at r3.
    ClassifyPlay(kNoPlay, Selection("4 5 6 *9"), readings);
    ASSERT_EQ(readings.ReadingCount, 2);

    // Three natural cards make one straight; the kind and rank list are rewritten, so a caller
    // must read only as many acts-as columns as wild cards were placed.
    EXPECT_EQ(ClassifyPlay(kNoPlay, Selection("7 8 9"), readings), 4);
    ASSERT_EQ(readings.ReadingCount, 1);
    EXPECT_EQ(RankFaces(RankListOf(readings.Rows[0], 3)), "7 8 9");
    // No wild card was placed, so the acts-as column still holds the first call's rank 3.
    EXPECT_EQ(readings.Rows[0][kFirstActsAsColumn], kRankBelowFour);
}

TEST(ClassifyPlay, StopsAtTenReadings) {
    // Eight wild cards: eight pair runs, then straights until the table is full.
    Readings readings;
    EXPECT_EQ(ClassifyPlay(kNoPlay, Selection("*J *J *J *J *J *J *J *J"), readings),
              KindBit(kPairRun));
    // The count stops at kMaxReadings, which the row indexes 7 and 9 below show to be 10.
    EXPECT_EQ(readings.ReadingCount, kMaxReadings);
    EXPECT_EQ(KindOf(readings.Rows[7]), kPairRun);
    // Row 9, the last one written, holds the eight-card straight from 4 to J.
    EXPECT_EQ(RankFaces(RankListOf(readings.Rows[9], 8)), "4 5 6 7 8 9 10 J");
}

TEST(MatchSequence, ReturnsFalseWhenTheTenthReadingFillsTheTable) {
    Readings readings;
    // Only two rows are free, and three wild cards can stand for a whole three-card straight; the
    // readings written bring the count to 10 and the call reports false.
    readings.ReadingCount = 8;
    RankCounts counts{};
    counts[kWildBucket] = 3;
    // Kept to prove the counts come back unchanged.
    const RankCounts before = counts;
    EXPECT_FALSE(MatchSequence(kStraight, 3, 1, 3, kRankKing, counts, readings));
    EXPECT_EQ(readings.ReadingCount, kMaxReadings);
    EXPECT_EQ(counts, before);
    // A full table takes no further reading.
    EXPECT_FALSE(MatchSequence(kStraight, 3, 1, 3, kRankKing, counts, readings));
    EXPECT_EQ(readings.ReadingCount, kMaxReadings);
}

TEST(MatchSequence, RestoresTheCountsAndRejectsShapesOutsideTheTables) {
    Readings readings;
    RankCounts counts{};
    counts[5] = 1;
    counts[6] = 1;
    counts[kWildBucket] = 1;
    const RankCounts before = counts;
    // One wild card with a 5 and a 6 gives 4 5 6 and 5 6 7, and the counts used while matching are
    // put back.
    EXPECT_TRUE(MatchSequence(kStraight, 3, 1, 3, kRankKing, counts, readings));
    EXPECT_EQ(counts, before);
    EXPECT_EQ(readings.ReadingCount, 2);

    struct Shape {
        const char *name;
        int n, groupSize, length, top;
    };
    // Each bad shape gets 20 wild cards. The return value is not checked, only that any row
    // written holds ranks from r3 (3) to the face 3 (16).
    for (const Shape &s : std::vector<Shape>{{"top rank past the table", 3, 1, 3, 400},
                                             {"more cards than a rank list holds", 21, 1, 21, 40},
                                             {"groups that do not make n cards", 4, 1, 3, 13},
                                             {"empty groups", 0, 0, 3, 13},
                                             {"negative length", -3, 1, -3, 13}}) {
        SCOPED_TRACE(s.name);
        Readings fresh;
        RankCounts wilds{};
        wilds[kWildBucket] = 20;
        MatchSequence(kStraight, s.n, s.groupSize, s.length, s.top, wilds, fresh);
        for (int i = 0; i < fresh.ReadingCount; ++i) {
            const auto ranks = RankListOf(fresh.Rows[static_cast<std::size_t>(i)], s.n);
            EXPECT_TRUE(std::ranges::all_of(ranks, [](int r) { return r >= 3 && r <= 16; }));
        }
    }
}

TEST(ClassifyPlay, RejectsSelectionsNoDealCanHold) {
    Readings readings;
    // An empty selection gives 0 and leaves no readings.
    EXPECT_EQ(ClassifyPlay(kNoPlay, {}, readings), 0);
    EXPECT_EQ(readings.ReadingCount, 0);

    // A rank of 200, a wild card of rank 0 and 21 cards, one past the 20 a hand holds, each give
    // 0.
    const std::vector<CardCode> oddRank = {MakeCard(9, 1), MakeCard(200, 2)};
    EXPECT_EQ(ClassifyPlay(kNoPlay, oddRank, readings), 0);
    const std::vector<CardCode> wildOfNoRank = {MakeCard(0, 1, true)};
    EXPECT_EQ(ClassifyPlay(kNoPlay, wildOfNoRank, readings), 0);

    std::vector<CardCode> tooMany(21, MakeCard(9, 1, true));
    EXPECT_EQ(ClassifyPlay(kNoPlay, tooMany, readings), 0);
    EXPECT_EQ(readings.ReadingCount, 0);
}

TEST(ClassifyPlay, MoreThanFourWildCardsKeepTheRankListWhole) {
    // Only four columns hold acts-as ranks; a fifth wild card must not spill into the rank list.
    Readings readings;
    // Five wild cards against a straight give the lowest five-card straight, r3 to 7, as the first
    // reading, and its rank list must hold all five ranks.
    EXPECT_EQ(ClassifyPlay(kStraight, Selection("*J *J *J *J *J"), readings), 4);
    ASSERT_GE(readings.ReadingCount, 1);
    EXPECT_EQ(RankFaces(RankListOf(readings.Rows[0], 5)), "r3 4 5 6 7");
}

} // namespace
} // namespace drovash
