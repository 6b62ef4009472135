/*
 * Builds one dealt hand from a single generator. It draws the wild rank, gives every card a random
 * id, shuffles the finished cards again and cuts them into consecutive seat hands, with the bottom
 * taken from the end of the deck.
 */
#include "server/deck.h"

#include <algorithm>
#include <numeric>

namespace drovash::server {

DealtHand ShuffleAndDeal(std::mt19937_64 &rng) {
    constexpr std::array<int, 4> kSuitBits = {1, 2, 4, 8};
    DealtHand dealt;
    // The modulus counts both ends of the rank range, so kHighestRank itself can be drawn.
    dealt.wildRank = kLowestRank + static_cast<int>(rng() % (kHighestRank - kLowestRank + 1));

    std::array<int, kDeckSize> ids{};
    std::iota(ids.begin(), ids.end(), 1);
    // Ids are shuffled apart from the cards and the deck is shuffled once more below, so neither
    // an id nor a deck position follows rank and suit order.
    std::shuffle(ids.begin(), ids.end(), rng);

    std::array<CardCode, kDeckSize> deck{};
    std::size_t next = 0;
    for (int rank = kLowestRank; rank <= kHighestRank; ++rank) {
        for (int suit : kSuitBits) {
            deck[next] = MakeCard(rank, suit, rank == dealt.wildRank, ids[next]);
            ++next;
        }
    }
    std::shuffle(deck.begin(), deck.end(), rng);

    for (int seat = 0; seat < kSeats; ++seat) {
        const auto from = deck.begin() + seat * kDealtCards;
        dealt.hands[static_cast<std::size_t>(seat)].assign(from, from + kDealtCards);
    }
    // The bottom is the last kBottomCards of the deck, after the hands of all seats.
    std::copy(deck.end() - kBottomCards, deck.end(), dealt.bottom.begin());
    return dealt;
}

} // namespace drovash::server
