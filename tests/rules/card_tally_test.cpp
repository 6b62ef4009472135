/*
 * Checks CardTally, which records which cards of the 52-card deck have been seen, keyed by rank
 * and suit, and the rank of the first wild card noted. Each test notes codes into a fresh tally
 * and reads Unseen, UnseenTotal or WildRank; Clear returns it to the fresh state.
 */
#include "rules/card_tally.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// 13 ranks with four suits each make 52.
TEST(CardTally, AFreshTallyHasSeenNothing) {
    const CardTally tally;
    EXPECT_EQ(tally.UnseenTotal(), 52);
    for (int rank = kLowestRank; rank <= kHighestRank; ++rank)
        EXPECT_EQ(tally.Unseen(rank), 4) << rank;
}

TEST(CardTally, CountsEachCardOnceByRankAndSuit) {
    struct Case {
        const char *name;
        std::vector<CardCode> seen;
        int rank;
        int unseen;
    };
    // The card id plays no part, so rank 5 suit 1 seen twice counts once. A wild card counts under
    // its own rank, not the rank it stood for.
    const std::vector<Case> cases = {
        {"one natural card", {MakeCard(9, 4)}, 9, 3},
        {"the face 3 is rank 16", {MakeCard(kRankThree, 1), MakeCard(kRankThree, 8)}, 16, 2},
        {"a wild card counts under its own rank", {MakeCard(7, 2, true, 11)}, 7, 3},
        {"a played wild card ignores the rank it stood for",
         {WithActsAs(MakeCard(7, 2, true), 12)},
         12,
         4},
        {"the same card again, with another id, counts once",
         {MakeCard(5, 1, false, 1), MakeCard(5, 1, false, 40)},
         5,
         3},
        {"all four suits",
         {MakeCard(14, 1), MakeCard(14, 2), MakeCard(14, 4), MakeCard(14, 8)},
         14,
         0},
        {"other ranks leave this one alone", {MakeCard(4, 1), MakeCard(6, 8)}, 5, 4},
    };
    for (const Case &c : cases) {
        CardTally tally;
        for (CardCode code : c.seen)
            tally.Note(code);
        EXPECT_EQ(tally.Unseen(c.rank), c.unseen) << c.name;
    }
}

// WildRank stays 0 until a wild card is noted. Only the first one sets it, so the wild 7 and wild
// 3 noted after the wild 12 change nothing.
TEST(CardTally, TheFirstWildCardNamesTheWildRank) {
    CardTally tally;
    tally.Note(MakeCard(9, 1));
    EXPECT_EQ(tally.WildRank(), 0);
    tally.Note(WithActsAs(MakeCard(12, 2, true), 5));
    tally.Note(MakeCard(7, 2, true));
    EXPECT_EQ(tally.WildRank(), 12) << "the card's own rank, not the one it stood for";
    tally.Note(MakeCard(3, 1, true));
    tally.Clear();
    EXPECT_EQ(tally.WildRank(), 0);
}

TEST(CardTally, CodesOfNoDeckCardAreIgnored) {
    CardTally tally;
    // Ranks 3 and 17 lie outside the deck, and suit values 0, 3 and 12 are not single suit bits;
    // none of these codes may lower the total.
    for (CardCode junk : {MakeCard(3, 1), MakeCard(17, 1), MakeCard(9, 0), MakeCard(9, 3),
                          MakeCard(9, 12), kNoWildCard, CardCode{0}})
        tally.Note(junk);
    EXPECT_EQ(tally.UnseenTotal(), 52);
    EXPECT_EQ(tally.Unseen(3), 0) << "no deck card has rank 3";
    EXPECT_EQ(tally.Unseen(17), 0);
}

TEST(CardTally, AWholeDeckLeavesNothingUnseenAndClearStartsOver) {
    CardTally tally;
    for (int rank = kLowestRank; rank <= kHighestRank; ++rank)
        for (int suit : {1, 2, 4, 8})
            tally.Note(MakeCard(rank, suit));
    // Noting all 52 distinct cards leaves none unseen.
    EXPECT_EQ(tally.UnseenTotal(), 0);
    tally.Clear();
    EXPECT_EQ(tally.UnseenTotal(), 52);
}

} // namespace
} // namespace drovash
