// Whatever a frame or a confused caller passes, the rules stay inside their tables. Run under
// AddressSanitizer or with _GLIBCXX_ASSERTIONS this also proves no read or write goes astray.

#include "rules/beating.h"
#include "rules/classify.h"
#include "rules/hand_order.h"
#include "rules/hints.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace drovash {
namespace {

// A fixed seed of 7 makes every junk sequence, and so any failure, repeat exactly.
class JunkInput : public ::testing::Test {
protected:
    std::mt19937 random{7};

    // Both bounds are inclusive.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    // Mostly codes of real ranks, some with any byte at all, wild flags of every kind.
    CardCode JunkCard() {
        // One rank in four is any byte from 0 to 255; the rest fall in 3..17.
        const int rank = Between(0, 3) == 0 ? Between(0, 255) : Between(3, 17);
        // Suit bits 0..15, a wild flag one time in three and any last byte. Random bits are then
        // ORed into bits 4..7, and one time in eight into bits 16..23.
        const CardCode code = MakeCard(rank, Between(0, 15), Between(0, 2) == 0, Between(0, 255));
        return code | static_cast<CardCode>(Between(0, 15)) << 4 |
               (Between(0, 7) == 0 ? static_cast<CardCode>(Between(0, 255)) << 16 : 0);
    }

    // Ctrl values range from -1 to 40.
    std::vector<HandItem> JunkHand(int cards) {
        std::vector<HandItem> hand;
        for (int i = 0; i < cards; ++i) {
            hand.push_back({JunkCard(), static_cast<std::int16_t>(Between(-1, 40))});
        }
        return hand;
    }

    // Kinds from -3 to 20, counts from -5 to 300 and, one time in three, ranks from -40 to 400.
    TablePlay JunkTable() {
        TablePlay table;
        table.LastPlayKind = static_cast<PlayKind>(Between(-3, 20));
        table.LastPlayCount = static_cast<std::int16_t>(Between(-5, 300));
        for (std::int16_t &rank : table.LastPlayRanks) {
            rank =
                static_cast<std::int16_t>(Between(0, 2) == 0 ? Between(-40, 400) : Between(3, 16));
        }
        return table;
    }
};

TEST_F(JunkInput, ClassificationStaysInsideItsTables) {
    // `readings` is reused across rounds, so each call must leave ReadingCount in range whatever
    // the previous round left there.
    Readings readings;
    for (int round = 0; round < 30000; ++round) {
        const std::vector<HandItem> hand = JunkHand(Between(0, 24));
        std::vector<CardCode> cards;
        for (const HandItem &item : hand) {
            cards.push_back(item.Code);
        }
        const TablePlay table = JunkTable();
        const std::uint16_t result = ClassifyPlay(table.LastPlayKind, cards, readings);
        ASSERT_GE(readings.ReadingCount, 0);
        ASSERT_LE(readings.ReadingCount, kMaxReadings);
        // Rows are only checked when the classification succeeded.
        for (int r = 0; r < readings.ReadingCount && result != 0; ++r) {
            for (const std::int16_t rank : RankListOf(readings.Rows[static_cast<std::size_t>(r)],
                                                      static_cast<int>(cards.size()))) {
                ASSERT_GE(rank, kRankBelowFour);
                ASSERT_LE(rank, kHighestRank);
            }
        }
        // The count passed is unrelated to the cards given. Only memory access is under test here,
        // so the verdict is ignored.
        CheckPlay(result, readings, Between(-3, 30), table);
    }
}

TEST_F(JunkInput, HintsAndSortsStayInsideTheHand) {
    // The state carries over between rounds, so FindHints also sees cursors the previous round
    // filled with junk.
    HintState state;
    for (int round = 0; round < 30000; ++round) {
        std::vector<HandItem> hand = JunkHand(Between(0, 24));
        const TablePlay table = JunkTable();
        // Start and count are drawn separately, so many ranges overrun the hand or start before
        // it.
        SortHand(hand, Between(-3, 30), Between(0, 1) == 1, Between(-3, 30));
        SortHandByGroups(hand, Between(-3, 30), Between(0, 1) == 1);
        FindHints(table, hand, state);
        ASSERT_LE(state.HintCount, kMaxHints);
        state.NextHint = static_cast<std::int16_t>(Between(-5, 40));
        const HintRaise shown = ShowNextHint(hand, Between(-5, 300), state);
        state.LeadCursor = static_cast<std::int16_t>(Between(-5, 40));
        const HandMask lead = LeadHint(hand, state);
        // No mask may raise a slot at or past the hand's length.
        for (std::size_t i = hand.size(); i < kMaxHandCards; ++i) {
            ASSERT_FALSE(shown.raise[i]);
            ASSERT_FALSE(lead[i]);
        }
    }
}

} // namespace
} // namespace drovash
