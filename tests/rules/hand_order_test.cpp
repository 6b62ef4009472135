/*
 * Tests SortHand and SortHandByGroups. Each table case writes a hand in card notation, sorts all
 * of it in rank order or by groups, with or without wild cards first, and compares the resulting
 * faces. The returned HandOrder is checked as a map from each sorted slot back to the item's old
 * index. Further tests cover the suit tie-break, sorting a range that starts partway into the
 * hand, and counts or starts that reach past the hand.
 */
#include "rules/hand_order.h"

#include "rules/card_notation.h"

#include <gtest/gtest.h>

#include <vector>

namespace drovash {
namespace {

using test::Faces;
using test::Hand;

// Selects which of the two sort functions a case calls.
enum class Order { Ranks, Groups };

// One table-driven case: name labels failures through SCOPED_TRACE, and hand and expected are card
// notation, where a leading "*" marks a wild card.
struct SortCase {
    const char *name;
    Order order;
    bool wildsFirst;
    const char *hand;
    const char *expected;
};

// The expected strings show rank order as 3, 2, A, then K down to 4. In group order, larger groups
// lead and equal-sized groups follow that same rank order, so 3 3 comes before 6 6.
const std::vector<SortCase> kSortCases = {
    {"rank order puts 3 2 A before 4", Order::Ranks, false, "4 A 2 3", "3 2 A 4"},
    {"wild 5 leads when wilds go first", Order::Ranks, true, "3 *5 5 K", "*5 3 K 5"},
    {"wild 5 stays among the 5s otherwise", Order::Ranks, false, "3 *5 6 K 4", "3 K 6 *5 4"},
    {"groups: triple, pair, single", Order::Groups, false, "3 3 K K K 7", "K K K 3 3 7"},
    {"groups: bomb before triple, equal groups by rank", Order::Groups, false,
     "4 9 9 9 9 5 5 5 6 6 3 3", "9 9 9 9 5 5 5 3 3 6 6 4"},
    {"groups: wild cards lead as their own group", Order::Groups, true, "7 7 *5 *5 K K K 5",
     "*5 *5 K K K 7 7 5"},
    {"groups: without wilds first a wild counts in its rank's group, its flag breaking ties",
     Order::Groups, false, "7 7 *5 5 K", "*5 7 7 5 K"},
};

// `before` keeps the unsorted hand so each sorted item can be traced back through order.from.
TEST(HandOrder, SortsIntoTheNamedOrder) {
    for (const SortCase &c : kSortCases) {
        SCOPED_TRACE(c.name);
        std::vector<HandItem> hand = Hand(c.hand);
        const std::vector<HandItem> before = hand;
        // Passing the whole size with no start sorts the entire hand.
        const HandOrder order =
            c.order == Order::Ranks
                ? SortHand(hand, static_cast<int>(hand.size()), c.wildsFirst)
                : SortHandByGroups(hand, static_cast<int>(hand.size()), c.wildsFirst);
        EXPECT_EQ(Faces(hand), c.expected);
        // The returned order says where each item came from, so its picture can follow it.
        ASSERT_EQ(order.count, static_cast<int>(hand.size()));
        for (std::size_t i = 0; i < hand.size(); ++i) {
            // Code and Ctrl are both compared, so an item moved without its control value would
            // fail even when the faces match.
            EXPECT_EQ(hand[i].Code, before[static_cast<std::size_t>(order.from[i])].Code);
            EXPECT_EQ(hand[i].Ctrl, before[static_cast<std::size_t>(order.from[i])].Ctrl);
        }
    }
}

// Three 9s differing only in suit bit (2, 8, 1) must come out as 8, 2, 1: equal ranks go by suit
// bit, highest first.
TEST(HandOrder, EqualRanksGoByDescendingSuitBit) {
    std::vector<HandItem> hand = {{MakeCard(9, 2), 0}, {MakeCard(9, 8), 1}, {MakeCard(9, 1), 2}};
    SortHand(hand, 3, false);
    EXPECT_EQ(SuitBit(hand[0].Code), 8);
    EXPECT_EQ(SuitBit(hand[1].Code), 2);
    EXPECT_EQ(SuitBit(hand[2].Code), 1);
}

TEST(HandOrder, SortsOnlyTheRangeFromStart) {
    // The settlement sorts an opponent's revealed cards where its played cards end.
    std::vector<HandItem> hand = Hand("4 5 2 K 3 7");
    // Only the four items from index 2 are sorted: "2 K 3 7" becomes "3 2 K 7" and "4 5" stays in
    // front. from[0] is 2 because the 3 sat at offset 2 of the range, which is index 4 of the
    // hand.
    const HandOrder order = SortHand(hand, 4, true, 2);
    EXPECT_EQ(Faces(hand), "4 5 3 2 K 7");
    EXPECT_EQ(order.count, 4);
    EXPECT_EQ(order.from[0], 2); // the 3, relative to start
}

// Count 50 from start 1 on three cards is cut to 2. Starts of 7 or -1 and a negative count sort
// nothing. Thirty items are capped at kMaxHandCards. Only the first call changed `hand` ("5 6"
// became "6 5"), as the last check shows.
TEST(HandOrder, RangesPastTheHandAreCut) {
    std::vector<HandItem> hand = Hand("4 5 6");
    EXPECT_EQ(SortHand(hand, 50, false, 1).count, 2);
    EXPECT_EQ(SortHand(hand, 3, false, 7).count, 0);
    EXPECT_EQ(SortHand(hand, 3, false, -1).count, 0);
    EXPECT_EQ(SortHandByGroups(hand, -4, false).count, 0);
    std::vector<HandItem> tooMany(30, HandItem{MakeCard(200, 1), 0});
    EXPECT_EQ(SortHandByGroups(tooMany, 30, true).count, kMaxHandCards);
    EXPECT_EQ(Faces(hand), "4 6 5");
}

} // namespace
} // namespace drovash
