/*
 * Keeps the seen cards as a 52-bit set, four bits per rank starting at rank 4 and one bit per suit
 * index, and counts unseen cards with popcount.
 */
#include "rules/card_tally.h"

#include <bit>

namespace drovash {
namespace {

constexpr int kRanks = kHighestRank - kLowestRank + 1;

constexpr std::uint64_t RankMask(int rank) {
    // The four suit bits of one rank; rank 16 covers bits 48..51.
    return std::uint64_t{0xF} << ((rank - kLowestRank) * kSuitsPerRank);
}

} // namespace

void CardTally::Note(CardCode code) {
    const int suit = SuitBit(code);
    if (!IsDeckRank(Rank(code)) || !std::has_single_bit(static_cast<unsigned>(suit)))
        return;
    // Only the first wild card fixes the rank; later ones leave it unchanged.
    if (IsWild(code) && wildRank_ == 0)
        wildRank_ = Rank(code);
    // Example: rank 7 with suit bit 4 (index 2) sets bit (7 - 4) * 4 + 2 = 14.
    seen_ |= std::uint64_t{1} << ((Rank(code) - kLowestRank) * kSuitsPerRank + SuitIndex(code));
}

int CardTally::Unseen(int rank) const {
    if (!IsDeckRank(rank))
        return 0;
    return kSuitsPerRank - std::popcount(seen_ & RankMask(rank));
}

bool CardTally::Unseen(int rank, int suit) const {
    if (!IsDeckRank(rank) || suit < 0 || suit >= kSuitsPerRank)
        return false;
    return (seen_ & (std::uint64_t{1} << ((rank - kLowestRank) * kSuitsPerRank + suit))) == 0;
}

int CardTally::UnseenTotal() const {
    return kRanks * kSuitsPerRank - std::popcount(seen_);
}

} // namespace drovash
