/*
 * Checks the card code helpers: the field accessors, the wild flag, face and picture index, and
 * finding a hand's wild card. It also covers PowerOfTwo and KindBit, SortDescending, per-rank
 * counting and the bound that ValidItems keeps. Each test builds codes with MakeCard or literal
 * values and compares what the accessors return.
 */
#include "rules/card.h"
#include "rules/hand.h"
#include "rules/play_kind.h"
#include "rules/rank_count.h"

#include <gtest/gtest.h>

#include <vector>

namespace drovash {
namespace {

TEST(CardCode, FieldsReadAsUnsignedBytesForEveryCardId) {
    // Card id 0xC8 makes the code negative as a signed 32-bit value.
    const CardCode code = 0xC8013A48u;
    EXPECT_EQ(SuitBit(code), 8);
    EXPECT_EQ(ActsAs(code), 4);
    EXPECT_EQ(Rank(code), 0x3A);
    EXPECT_EQ(WildFlag(code), 1);
    EXPECT_EQ(CardId(code), 200);
    EXPECT_TRUE(IsWild(code));

    // Converting -2 sets every bit, so the id and rank bytes read 255, not -1.
    const CardCode fromSigned = static_cast<CardCode>(std::int32_t{-2});
    EXPECT_EQ(CardId(fromSigned), 255);
    EXPECT_EQ(Rank(fromSigned), 255);
}

// Only a wild flag whose low nibble is 1 marks a wild card: 0x02 and 0x12 do not, and 0xF1 does.
TEST(CardCode, OnlyWildFlagOneMarksAWildCard) {
    EXPECT_TRUE(IsWild(MakeCard(5, 1, true)));
    EXPECT_FALSE(IsWild(MakeCard(5, 1) | 0x00020000u));
    EXPECT_FALSE(IsWild(MakeCard(5, 1) | 0x00120000u)); // low nibble 2
    EXPECT_TRUE(IsWild(MakeCard(5, 1) | 0x00F10000u));  // high nibble ignored
}

TEST(CardCode, FaceAndPictureIndex) {
    struct Case {
        const char *name;
        CardCode code;
        int suitIndex;
        int face;
        int picture;
    };
    // The expectations follow picture = suit index × 16 + face. The king of suit 2 is 1 × 16 + 13
    // = 29, and rank 16 shows face 3 at 3 × 16 + 3 = 51. Suit bits 1, 2, 4 and 8 give indexes 0 to
    // 3, and no suit bit gives 0.
    const std::vector<Case> cases = {
        {"four of suit 1", MakeCard(4, 1), 0, 4, 4},
        {"king of suit 2", MakeCard(13, 2), 1, 13, 29},
        {"two of suit 4", MakeCard(15, 4), 2, 15, 47},
        {"three shows face 3", MakeCard(16, 8), 3, 3, 51},
        {"no suit bit", MakeCard(9, 0), 0, 9, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SuitIndex(c.code), c.suitIndex);
        EXPECT_EQ(Face(c.code), c.face);
        EXPECT_EQ(PictureIndex(c.code), c.picture);
    }
}

// FindWildCard returns the first wild card in order, so wild wins over the later wild 7 of suit 8.
// With no wild card it returns kNoWildCard, whose WildRank is 0. The same holds for HandItem
// spans, including an empty one.
TEST(WildCard, IsAWildCardOfTheHandOrNone) {
    const std::vector<CardCode> noWild = {MakeCard(5, 1), MakeCard(9, 2)};
    EXPECT_EQ(FindWildCard(noWild), kNoWildCard);
    EXPECT_EQ(WildRank(kNoWildCard), 0);

    const CardCode wild = MakeCard(7, 4, true, 33);
    const std::vector<CardCode> withWild = {MakeCard(5, 1), wild, MakeCard(7, 8, true)};
    EXPECT_EQ(FindWildCard(withWild), wild);
    EXPECT_EQ(WildRank(FindWildCard(withWild)), 7);

    const std::vector<HandItem> hand = {{MakeCard(5, 1), 0}, {wild, 1}};
    EXPECT_EQ(FindWildCard(hand), wild);
    EXPECT_EQ(FindWildCard(std::span<const HandItem>{}), kNoWildCard);
}

TEST(PowerOfTwo, DoublesFromOne) {
    // Exponents below 0 give 1. 2 to the 16th does not fit in 16 bits and gives 0, and
    // KindBit(kKind12) is the 2^11 bit.
    EXPECT_EQ(PowerOfTwo(0), 1);
    EXPECT_EQ(PowerOfTwo(-3), 1);
    EXPECT_EQ(PowerOfTwo(10), 1024);
    EXPECT_EQ(PowerOfTwo(15), 32768);
    EXPECT_EQ(PowerOfTwo(16), 0); // does not fit 16 bits
    EXPECT_EQ(KindBit(kSingle), 1);
    EXPECT_EQ(KindBit(kKind12), 2048);
}

TEST(SortDescending, SortsInPlace) {
    std::vector<std::int16_t> ranks = {5, 9, 5, 12};
    SortDescending(ranks);
    // Sorted in place, with duplicates kept.
    EXPECT_EQ(ranks, (std::vector<std::int16_t>{12, 9, 5, 5}));
    SortDescending(std::span<std::int16_t>{}); // empty list: nothing to do
}

TEST(RankCount, CountsWildCardsApartAndSkipsRanksNoCardCarries) {
    const std::vector<CardCode> cards = {
        MakeCard(4, 1),       MakeCard(4, 2),
        MakeCard(16, 1),      MakeCard(9, 1, true),
        MakeCard(9, 2, true), MakeCard(9, 4) | 0x00030000u, // flag 3 counts as natural
        MakeCard(255, 1),     MakeCard(17, 1),
        MakeCard(0, 1),       MakeCard(3, 1, true),
    };
    const RankCounts counts = RankCount(cards);
    // Bucket 0 counts the wild cards, here the two wild 9s. A flag of 3 is natural, so that 9
    // counts at rank 9. The cards of rank 255, 17 and 0, and the wild card of rank 3, are not
    // counted anywhere.
    RankCounts expected{};
    expected[0] = 2;
    expected[4] = 2;
    expected[9] = 1;
    expected[16] = 1;
    EXPECT_EQ(counts, expected);
}

TEST(ValidItems, NeverReachesPastTheArray) {
    std::array<HandItem, kMaxHandCards> cards{};
    EXPECT_EQ(ValidItems(cards, 7).size(), 7u);
    // A count of 300 clamps to the array's 20 items, and -1 gives none.
    EXPECT_EQ(ValidItems(cards, 300).size(), 20u);
    EXPECT_EQ(ValidItems(cards, -1).size(), 0u);
}

} // namespace
} // namespace drovash
