// Properties over many random hands dealt the way the server deals: one rank per hand is wild.

#include "rules/beating.h"
#include "rules/classify.h"
#include "rules/hand_order.h"
#include "rules/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace drovash {
namespace {

class RandomDeals : public ::testing::Test {
protected:
    std::mt19937 random{20261212};

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    // `cards` cards from the ranks low..high of a deck whose `wildRank` cards are all wild.
    std::vector<HandItem> Deal(int cards, int low, int high, int wildRank) {
        std::vector<CardCode> deck;
        for (int rank = low; rank <= high; ++rank) {
            for (int suit = 0; suit < 4; ++suit) {
                deck.push_back(MakeCard(rank, 1 << suit, rank == wildRank,
                                        static_cast<int>(deck.size()) + 100));
            }
        }
        std::shuffle(deck.begin(), deck.end(), random);
        std::vector<HandItem> hand;
        for (int i = 0; i < cards && i < static_cast<int>(deck.size()); ++i) {
            hand.push_back({deck[static_cast<std::size_t>(i)], static_cast<std::int16_t>(i)});
        }
        return hand;
    }

    TablePlay RandomTablePlay() {
        static constexpr PlayKind kKinds[] = {kSingle, kPair,     kStraight, kPairRun,
                                              kTriple, kHardBomb, kSoftBomb, kWildsWithPair};
        TablePlay table;
        table.LastPlayKind = kKinds[Between(0, 7)];
        const auto add = [&table](int rank, int times) {
            for (int i = 0; i < times; ++i) {
                table.LastPlayRanks[static_cast<std::size_t>(table.LastPlayCount++)] =
                    static_cast<std::int16_t>(rank);
            }
        };
        const auto addRun = [&](int groupSize, int length) {
            const int start = Between(kRankBelowFour, kRankKing - length + 1);
            for (int k = 0; k < length; ++k) {
                add(start + k, groupSize);
            }
        };
        switch (table.LastPlayKind) {
        case kStraight:
            addRun(1, Between(3, 10));
            break;
        case kPairRun:
            addRun(2, Between(3, 10));
            break;
        case kWildsWithPair:
            add(Between(4, 16), 3);
            add(Between(4, 15), 2);
            break;
        default:
            add(Between(4, 16), table.LastPlayKind == kSingle   ? 1
                                : table.LastPlayKind == kPair   ? 2
                                : table.LastPlayKind == kTriple ? 3
                                                                : 4);
        }
        return table;
    }
};

// The play command's order: raised natural cards first, then raised wild cards.
std::vector<CardCode> RaisedCards(const std::vector<HandItem> &hand, const HandMask &raised) {
    std::vector<CardCode> cards;
    for (const bool wild : {false, true}) {
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (raised[i] && IsWild(hand[i].Code) == wild) {
                cards.push_back(hand[i].Code);
            }
        }
    }
    return cards;
}

std::vector<std::int16_t> Sorted(std::span<const std::int16_t> ranks) {
    std::vector<std::int16_t> sorted(ranks.begin(), ranks.end());
    std::ranges::sort(sorted);
    return sorted;
}

// The one candidate the hint search offers that the play rules refuse: a natural card and a
// wild card of another rank as a pair.
bool IsNaturalAndForeignWildPair(const std::vector<CardCode> &cards) {
    return cards.size() == 2 && IsWild(cards[0]) != IsWild(cards[1]) &&
           Rank(cards[0]) != Rank(cards[1]);
}

TEST_F(RandomDeals, EveryHintIsAPlayThatBeatsTheTable) {
    int candidates = 0;
    int foreignWildPairs = 0;
    int choices = 0;
    for (int deal = 0; deal < 20000; ++deal) {
        const int wildRank = Between(4, 16);
        std::vector<HandItem> hand = Deal(Between(1, 20), 4, 16, wildRank);
        // The landlord's hand has its wild cards first; the others keep plain rank order.
        SortHand(hand, static_cast<int>(hand.size()), Between(0, 1) == 1);
        const TablePlay table = RandomTablePlay();
        HintState state;
        FindHints(table, hand, state);
        for (int h = 0; h < state.HintCount; ++h) {
            ++candidates;
            const HintRaise shown = ShowNextHint(hand, table.LastPlayCount, state);
            const std::vector<CardCode> cards = RaisedCards(hand, shown.raise);
            ASSERT_EQ(static_cast<int>(cards.size()), table.LastPlayCount);

            Readings readings;
            const std::uint16_t result = ClassifyPlay(table.LastPlayKind, cards, readings);
            const PlayCheck check =
                CheckPlay(result, readings, static_cast<int>(cards.size()), table);
            if (IsNaturalAndForeignWildPair(cards)) {
                ++foreignWildPairs;
                EXPECT_EQ(check.verdict, PlayVerdict::Illegal);
                continue;
            }
            if (check.verdict == PlayVerdict::Legal) {
                EXPECT_TRUE(IsLegalPlay(result, readings, static_cast<int>(cards.size()), table));
                continue;
            }
            // A wild card at either end of a sequence may read two ways that both beat the
            // table; the hint's own reading must then be one the player can choose.
            ASSERT_EQ(check.verdict, PlayVerdict::Ambiguous) << "deal " << deal;
            ++choices;
            const auto hinted = Sorted(
                RankListOf(state.Hints[static_cast<std::size_t>(shown.row)], table.LastPlayCount));
            bool offered = false;
            for (int r = 0; r < readings.ReadingCount; ++r) {
                offered = offered || (check.playable[static_cast<std::size_t>(r)] &&
                                      Sorted(RankListOf(readings.Rows[static_cast<std::size_t>(r)],
                                                        table.LastPlayCount)) == hinted);
            }
            EXPECT_TRUE(offered) << "deal " << deal;
        }
    }
    RecordProperty("candidates", candidates);
    RecordProperty("foreignWildPairs", foreignWildPairs);
    RecordProperty("choices", choices);
    // The deals must reach every branch for the property to mean something.
    EXPECT_GT(candidates, 10000);
    EXPECT_GT(foreignWildPairs, 0);
    EXPECT_GT(choices, 0);
}

// True when the naturals of `cards` take their own ranks in the rank list and the wild cards
// exactly the places that are left.
bool UsesEveryCardOnce(const std::vector<CardCode> &cards, std::span<const std::int16_t> ranks) {
    std::vector<std::int16_t> open(ranks.begin(), ranks.end());
    for (const CardCode card : cards) {
        if (IsWild(card)) {
            continue;
        }
        const auto place = std::ranges::find(open, Rank(card));
        if (place == open.end()) {
            return false;
        }
        open.erase(place);
    }
    return static_cast<long>(open.size()) == std::ranges::count_if(cards, IsWild);
}

TEST_F(RandomDeals, EveryReadingUsesEverySelectedCardOnce) {
    int readingsSeen = 0;
    for (int deal = 0; deal < 200000; ++deal) {
        // Narrow rank windows make sequences, groups and many readings common.
        const int low = Between(4, 16);
        const int high = std::min(16, low + Between(0, 6));
        const int wildRank = Between(low, high + 2);
        const std::vector<HandItem> hand = Deal(Between(1, 20), low, high, wildRank);
        std::vector<CardCode> cards;
        for (const HandItem &item : hand) {
            if (Between(0, 2) == 0) {
                cards.push_back(item.Code);
            }
        }
        if (cards.empty()) {
            continue;
        }
        // The iterator form: clang 14 cannot compile libstdc++ 12's ranges one.
        std::stable_partition(cards.begin(), cards.end(), [](CardCode c) { return !IsWild(c); });
        const auto tableKind = static_cast<PlayKind>(Between(0, kHighestKind));
        Readings readings;
        const std::uint16_t result = ClassifyPlay(tableKind, cards, readings);
        ASSERT_LE(readings.ReadingCount, kMaxReadings);
        if (result == 0) {
            continue;
        }
        for (int r = 0; r < readings.ReadingCount; ++r) {
            ++readingsSeen;
            const ReadingRow &row = readings.Rows[static_cast<std::size_t>(r)];
            EXPECT_TRUE(UsesEveryCardOnce(cards, RankListOf(row, static_cast<int>(cards.size()))))
                << "deal " << deal << " reading " << r;
            EXPECT_NE(result & KindBit(KindOf(row)), 0);
        }
    }
    EXPECT_GT(readingsSeen, 10000);
}

} // namespace
} // namespace drovash
