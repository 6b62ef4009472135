/*
 * Tests KeepPlayableHints. After FindHints has gathered candidates, it drops those the play rules
 * would refuse when sent as raised, keeps the rest in order and resets the NextHint cursor.
 */
#include "rules/playable_hints.h"

#include "rules/card_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drovash {
namespace {

using test::Hand;
using test::RankFaces;
using test::Table;

// `offered` lists the faces of the candidates left after filtering.
struct PlayableCase {
    const char *name;
    PlayKind tableKind;
    const char *tableRanks;
    const char *hand;
    std::vector<std::string> offered; // after the play rules had their say
};

// "9 *J" against 8 8 is the case FindHints offers as 9 9, but here the mixed pair is dropped. A
// wild card pairs only with a natural card of its own rank or with another wild card.
const std::vector<PlayableCase> kPlayableCases = {
    {"a wild card and a natural card of another rank are no pair", kPair, "8 8", "9 *J", {}},
    {"the natural pair stays, the mixed one goes", kPair, "8 8", "*J 9 K K", {"K K"}},
    {"a wild card pairs with a natural card of its own rank", kPair, "8 8", "*9 9", {"9 9"}},
    {"two wild cards pair at their own rank only", kPair, "4 4", "*7 *7 9", {"7 7"}},
    {"wild cards filling a straight are played as raised",
     kStraight,
     "5 6 7",
     "6 8 9 *2",
     {"6 7 8", "7 8 9", "8 9 10"}},
    {"a triple made up with wild cards", kTriple, "5 5 5", "6 6 6 8 *2 *2", {"6 6 6", "8 8 8"}},
    {"singles are always played as raised", kSingle, "9", "10 10 K 3", {"10", "K", "3"}},
};

TEST(KeepPlayableHints, OffersOnlyWhatThePlayCommandWouldSend) {
    for (const PlayableCase &c : kPlayableCases) {
        SCOPED_TRACE(c.name);
        const TablePlay table = Table(c.tableKind, c.tableRanks);
        const std::vector<HandItem> hand = Hand(c.hand);
        HintState state;
        FindHints(table, hand, state);
        // The cursor is set to 1 first, so the check below shows that filtering resets it rather
        // than leaving it untouched.
        state.NextHint = 1;
        KeepPlayableHints(table, hand, state);
        std::vector<std::string> offered;
        // Each survivor is read for the table's card count, as the play would be sent.
        for (int i = 0; i < state.HintCount; ++i)
            offered.push_back(RankFaces(
                RankListOf(state.Hints[static_cast<std::size_t>(i)], table.LastPlayCount)));
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(state.NextHint, 0) << "the first hint kept comes first";
    }
}

} // namespace
} // namespace drovash
