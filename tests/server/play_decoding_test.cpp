/*
 * Tests the two steps a client's play goes through. DecodeClientPlay checks a play frame against
 * the hand held and reads each wild card's stated rank. ResolvePlay then fixes a reading of the
 * chosen cards and checks it against the table's last play. Frames come from PlayOf, and every
 * case uses the five-card kHand.
 */
#include "server/play_decoding.h"

#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace drovash::server {
namespace {

// A hand with a natural pair of 8s, a 9, and two wild cards (rank 5).
const std::vector<CardCode> kHand = {MakeCard(8, 1, false, 11), MakeCard(8, 2, false, 12),
                                     MakeCard(9, 4, false, 13), MakeCard(5, 1, true, 21),
                                     MakeCard(5, 8, true, 22)};

// Card ids are the last MakeCard argument (11, 12, 13, 21 and 22 in kHand), and each wild card
// among them needs a block made by WithActsAs, as the refusal cases show.
Frame PlayOf(std::vector<std::uint8_t> ids, std::vector<std::uint32_t> wildBlocks,
             std::uint8_t kind) {
    return BuildPlayFrame({1, kind, ids, wildBlocks});
}

// Every refusal must also fill `why`, so the caller always has a reason to report.
TEST(ClientPlayDecoding, RefusesFramesThatDoNotMatchTheHand) {
    const struct {
        const char *name;
        Frame frame;
    } cases[] = {
        {"card not in the hand", PlayOf({11, 99}, {}, kPair)},
        {"same card twice", PlayOf({11, 11}, {}, kPair)},
        {"wild card without its block", PlayOf({11, 12, 21}, {}, kTriple)},
        {"more cards than the hand holds",
         [] {
             // Starts from a valid one-card frame and changes byte 17 only, so that byte alone
             // must make the frame fail.
             Frame f = PlayOf({11}, {}, kSingle);
             f[17] = 6;
             return f;
         }()},
        {"no cards",
         [] {
             Frame f = PlayOf({11}, {}, kSingle);
             f[17] = 0;
             return f;
         }()},
    };
    for (const auto &c : cases) {
        std::string why;
        EXPECT_FALSE(DecodeClientPlay(c.frame, kHand, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(ClientPlayDecoding, ReadsTheRankAWildCardActsAs) {
    // Two 8s and a wild card standing in for the third 8.
    std::string why;
    // kHand[3] is the wild card with id 21, and its block says it acts as an 8.
    const auto play =
        DecodeClientPlay(PlayOf({11, 12, 21}, {WithActsAs(kHand[3], 8)}, kTriple), kHand, why);
    ASSERT_TRUE(play) << why;
    EXPECT_EQ(play->ranks, (std::vector<std::int16_t>{8, 8, 8}));
    // An empty TablePlay has nothing to beat, so only the triple's own shape is checked.
    const auto resolved = ResolvePlay(play->selection, TablePlay{}, play->kind, play->ranks);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->kind, kTriple);
    EXPECT_EQ(ActsAsRank(resolved->cards[2]), 8);
    EXPECT_EQ(CardId(resolved->cards[2]), 21);
}

TEST(ClientPlayDecoding, FaceThreeTravelsAsNibbleZero) {
    const CardCode wild = WithActsAs(kHand[3], kRankThree);
    EXPECT_EQ(ActsAs(wild), 0);
    EXPECT_EQ(ActsAsRank(wild), kRankThree);
    EXPECT_EQ(Rank(wild), 5); // the card's own rank is untouched
}

TEST(PlayResolution, TakesTheReadingTheClientMeant) {
    // 9 and 10 with one wild card read as 8-9-10 or 9-10-J.
    const std::vector<CardCode> cards = {MakeCard(9, 1, false, 1), MakeCard(10, 1, false, 2),
                                         MakeCard(5, 1, true, 3)};
    const std::vector<std::int16_t> high = {9, 10, 11};
    // Passing ranks {9, 10, 11} picks the high reading, so the wild card at position 2 must act as
    // the 11.
    const auto play = ResolvePlay(cards, TablePlay{}, kStraight, high);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->ranks, high);
    EXPECT_EQ(ActsAsRank(play->cards[2]), 11);
    // Ranks that no reading of these three cards can give are refused rather than replaced by a
    // reading that fits.
    const std::vector<std::int16_t> nonsense = {4, 4, 4};
    EXPECT_FALSE(ResolvePlay(cards, TablePlay{}, kStraight, nonsense));
}

TEST(PlayResolution, RefusesWhatDoesNotBeatTheTable) {
    TablePlay table;
    table.LastPlayKind = kPair;
    table.LastPlayCount = 2;
    table.LastPlayRanks[0] = table.LastPlayRanks[1] = 9;
    const std::vector<CardCode> eights = {kHand[0], kHand[1]};
    // Two 8s do not beat two 9s, and a single card does not answer a pair.
    EXPECT_FALSE(ResolvePlay(eights, table));
    const std::vector<CardCode> single = {kHand[2]};
    EXPECT_FALSE(ResolvePlay(single, table));
    // Lowering the table to a pair of 7s lets the same two 8s through.
    table.LastPlayRanks[0] = table.LastPlayRanks[1] = 7;
    EXPECT_TRUE(ResolvePlay(eights, table));
}

} // namespace
} // namespace drovash::server
