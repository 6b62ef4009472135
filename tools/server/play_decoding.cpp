/*
 * Turns card selections into plays the table accepts, and checks client play frames against the
 * hand. ResolvePlay puts natural cards before wild ones, then classifies them with ClassifyPlay
 * and checks them against the table with CheckPlay. It picks one playable reading and asks
 * PlaceCards to give each rank position a real card. DecodeClientPlay checks every count and id in
 * a frame before using it, and rebuilds the kind and the rank meant for each chosen card.
 */
#include "server/play_decoding.h"

#include "rules/classify.h"
#include "rules/hand.h"

#include <algorithm>

namespace drovash::server {
namespace {

// Frame offsets: the wild count, card count and kind come first. Card ids start at kCardIdsAt, and
// from kWildBlocksAt come blocks of four fields, each holding an acts-as code in its first field
// and a card id in its last.
constexpr std::size_t kWildCountAt = 16;
constexpr std::size_t kCardCountAt = 17;
constexpr std::size_t kKindAt = 18;
constexpr std::size_t kCardIdsAt = 20;
constexpr std::size_t kWildBlocksAt = 40;
constexpr int kMostWildCards = 4;

// Sorted copies let rank lists be compared regardless of order.
std::vector<std::int16_t> Sorted(std::span<const std::int16_t> ranks) {
    std::vector<std::int16_t> sorted(ranks.begin(), ranks.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Gives each position of the rank list a card: the first unused natural card
// of that rank, else the next unused wild card, which then acts as that rank.
std::optional<std::vector<CardCode>> PlaceCards(std::span<const CardCode> naturalsThenWilds,
                                                std::span<const std::int16_t> ranks) {
    // Each card can fill only one position. For ranks {5,5,5} with natural 5, natural 5 and a wild
    // card, the two naturals come first and the wild card then acts as 5.
    std::vector<bool> used(naturalsThenWilds.size(), false);
    std::vector<CardCode> placed;
    placed.reserve(ranks.size());
    for (std::int16_t rank : ranks) {
        std::size_t pick = naturalsThenWilds.size();
        for (std::size_t i = 0; i < naturalsThenWilds.size() && pick == naturalsThenWilds.size();
             ++i)
            if (!used[i] && !IsWild(naturalsThenWilds[i]) && Rank(naturalsThenWilds[i]) == rank)
                pick = i;
        for (std::size_t i = 0; i < naturalsThenWilds.size() && pick == naturalsThenWilds.size();
             ++i)
            if (!used[i] && IsWild(naturalsThenWilds[i]))
                pick = i;
        // When no natural card or wild card is left for a rank, the whole placement fails.
        if (pick == naturalsThenWilds.size())
            return std::nullopt;
        used[pick] = true;
        const CardCode card = naturalsThenWilds[pick];
        placed.push_back(IsWild(card) ? WithActsAs(card, rank) : card);
    }
    return placed;
}

} // namespace

std::optional<ResolvedPlay> ResolvePlay(std::span<const CardCode> selection, const TablePlay &table,
                                        PlayKind wantedKind,
                                        std::span<const std::int16_t> wantedRanks) {
    const int n = static_cast<int>(selection.size());
    // An empty selection, or one larger than a hand, is rejected before classifying.
    if (n < 1 || n > kMaxHandCards)
        return std::nullopt;
    // Naturals come before wilds both for ClassifyPlay and for PlaceCards, which relies on this
    // order.
    std::vector<CardCode> ordered;
    ordered.reserve(selection.size());
    std::copy_if(selection.begin(), selection.end(), std::back_inserter(ordered),
                 [](CardCode c) { return !IsWild(c); });
    std::copy_if(selection.begin(), selection.end(), std::back_inserter(ordered),
                 [](CardCode c) { return IsWild(c); });

    Readings readings;
    const std::uint16_t found = ClassifyPlay(table.LastPlayKind, ordered, readings);
    const PlayCheck check = CheckPlay(found, readings, n, table);
    if (check.verdict == PlayVerdict::Illegal)
        return std::nullopt;

    const std::vector<std::int16_t> wanted = Sorted(wantedRanks);
    int chosen = -1;
    // A reading is taken at the first playable row whose kind fits. Without a Legal verdict, its
    // sorted ranks must also equal the wanted ones; with a Legal verdict, a mismatch in ranks is
    // accepted.
    for (int i = 0; i < kMaxReadings && chosen < 0; ++i) {
        const ReadingRow &row = readings.Rows[static_cast<std::size_t>(i)];
        if (!check.playable[static_cast<std::size_t>(i)])
            continue;
        const bool kindFits = wantedKind == kNoPlay || KindOf(row) == wantedKind;
        // Wanted {7,5,6} matches a reading with ranks {5,6,7}.
        const bool ranksFit = wanted.empty() || Sorted(RankListOf(row, n)) == wanted;
        if (kindFits && (ranksFit || check.verdict == PlayVerdict::Legal))
            chosen = i;
    }
    if (chosen < 0)
        return std::nullopt;

    const ReadingRow &row = readings.Rows[static_cast<std::size_t>(chosen)];
    ResolvedPlay play;
    play.kind = KindOf(row);
    const auto ranks = RankListOf(row, n);
    play.ranks.assign(ranks.begin(), ranks.end());
    // Even a chosen reading yields nothing if the cards cannot be placed on its rank list.
    auto placed = PlaceCards(ordered, play.ranks);
    if (!placed)
        return std::nullopt;
    play.cards = std::move(*placed);
    return play;
}

std::optional<ClientPlay> DecodeClientPlay(const Frame &frame, std::span<const CardCode> hand,
                                           std::string &why) {
    // The counts come straight from the frame, so they are bounded by the hand size before any id
    // is read.
    const int n = frame[kCardCountAt];
    const int w = frame[kWildCountAt];
    if (n < 1 || n > kMaxHandCards || static_cast<std::size_t>(n) > hand.size()) {
        why = "card count " + std::to_string(n) + " out of range";
        return std::nullopt;
    }
    // More than kMostWildCards wild cards, or more wild cards than cards, is refused.
    if (w > kMostWildCards || w > n) {
        why = "wild count " + std::to_string(w) + " out of range";
        return std::nullopt;
    }
    ClientPlay play;
    play.kind = frame[kKindAt];
    // Ids are unique within a deal, so the same id seen again means the frame names one card
    // twice.
    std::vector<bool> taken(hand.size(), false);
    for (int i = 0; i < n; ++i) {
        const int id = frame[kCardIdsAt + static_cast<std::size_t>(i)];
        const auto it =
            std::find_if(hand.begin(), hand.end(), [id](CardCode c) { return CardId(c) == id; });
        const auto at = static_cast<std::size_t>(it - hand.begin());
        if (it == hand.end() || taken[at]) {
            why = "card id " + std::to_string(id) +
                  (it == hand.end() ? " not in the hand" : " twice");
            return std::nullopt;
        }
        taken[at] = true;
        play.selection.push_back(*it);
    }
    // The frame's wild count must match the wild cards it actually named.
    const auto wilds = std::count_if(play.selection.begin(), play.selection.end(), IsWild);
    if (wilds != w) {
        why = "wild count " + std::to_string(w) + " but " + std::to_string(wilds) + " wild cards";
        return std::nullopt;
    }
    // The rank the client meant for each position: a natural card's own rank,
    // a wild card's acts-as rank from its block.
    for (const CardCode card : play.selection) {
        if (!IsWild(card)) {
            play.ranks.push_back(static_cast<std::int16_t>(Rank(card)));
            continue;
        }
        int actsAs = -1;
        // Every block is searched, and a later block with the same card id replaces an earlier
        // one.
        for (int k = 0; k < w; ++k) {
            const std::size_t block = kWildBlocksAt + 4 * static_cast<std::size_t>(k);
            if (frame[block + 3] == CardId(card))
                actsAs = ActsAsRank(frame[block]);
        }
        // A wild card needs a block that names it.
        if (actsAs < 0) {
            why = "no block for wild card " + std::to_string(CardId(card));
            return std::nullopt;
        }
        play.ranks.push_back(static_cast<std::int16_t>(actsAs));
    }
    return play;
}

} // namespace drovash::server
