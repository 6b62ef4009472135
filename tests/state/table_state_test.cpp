/*
 * Checks the table-state helpers against fixed cases: SeatIndex on seat bits, ViewOfSeat over
 * every pair of byte values, HandHasImage on the held cards only, and the values a fresh
 * TableState starts with.
 */
#include "state/table_state.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(SeatIndex, HalvesTheSeatBit) {
    // Each pair is bit then index: 8 gives 3 and 255 gives 7, so the index is the position of the
    // highest set bit, and zero or a negative bit gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {8, 3}, {255, 7}, {-4, 0}};
    for (auto [bit, index] : cases)
        EXPECT_EQ(SeatIndex(bit), index) << bit;
}

TEST(ViewOfSeat, CountsPlacesAfterTheLocalSeat) {
    EXPECT_EQ(ViewOfSeat(2, 2), 0);
    EXPECT_EQ(ViewOfSeat(4, 2), 1) << "the next seat sits on the left";
    EXPECT_EQ(ViewOfSeat(1, 2), 2);
    EXPECT_EQ(ViewOfSeat(2, 0), 1) << "before seating the own index counts as 0";
}

TEST(ViewOfSeat, AlwaysAView) {
    for (int seat = 0; seat < 256; ++seat)
        for (int own = 0; own < 256; ++own) {
            // Every pair from 0 to 255 on both sides is tried, so no input of that range may give
            // a view outside 0 to Views - 1.
            const int view = ViewOfSeat(seat, own);
            ASSERT_TRUE(view >= 0 && view < Views) << seat << " " << own;
        }
}

TEST(HandHasImage, ScansOnlyTheHeldCards) {
    TableState state;
    EXPECT_FALSE(HandHasImage(state, -1)) << "an empty hand holds nothing";
    state.Player[0].Cards[0].Ctrl = 5;
    state.Player[0].Cards[1].Ctrl = 9;
    // Only the first slot counts as held, so image 9 in the second slot must not be found yet.
    state.Player[0].CardCount = 1;
    EXPECT_TRUE(HandHasImage(state, 5));
    EXPECT_FALSE(HandHasImage(state, 9));
    // A count of 300 is far past the 20 card slots, yet the scan must still reach slot 1 and find
    // image 9.
    state.Player[0].CardCount = 300;
    EXPECT_TRUE(HandHasImage(state, 9)) << "a wild count stops at the 20 items";
}

TEST(TableState, StartsAsANewTable) {
    const TableState state;
    EXPECT_EQ(state.TurnTime, 20);
    EXPECT_TRUE(state.DealDone);
    EXPECT_EQ(state.WildCard, -1);
    EXPECT_EQ(state.Player[0].Cards[19].Ctrl, -1);
    EXPECT_FALSE(state.InHand);
}

} // namespace
} // namespace drovash
