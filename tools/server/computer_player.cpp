/*
 * Picks a computer seat's bid and play from its cards. ChooseBid scores wilds, threes, twos and
 * four-card ranks against fixed thresholds, and TurnViewOf gathers what a seat sees of the hand.
 * ChoosePlay leads from an ordered list of candidate sets, or follows with hints from the rules
 * code, passing in set cases. Every chosen set is checked by ResolvePlay against the table.
 * TimeoutPlay plays the lowest-ranked single card, and only when leading.
 */
#include "server/computer_player.h"

#include "rules/hand.h"
#include "rules/hand_order.h"
#include "rules/hints.h"
#include "rules/rank_count.h"

#include <algorithm>
#include <vector>

namespace drovash::server {
namespace {

constexpr int kBombSize = 4;
constexpr int kShortestStraight = 5;

// Wild cards are left out even when their Rank matches.
std::vector<CardCode> NaturalsOfRank(std::span<const CardCode> hand, int rank) {
    std::vector<CardCode> cards;
    for (CardCode c : hand)
        if (!IsWild(c) && Rank(c) == rank)
            cards.push_back(c);
    return cards;
}

std::vector<CardCode> Wilds(std::span<const CardCode> hand) {
    std::vector<CardCode> cards;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(cards), IsWild);
    return cards;
}

// The longest run of natural single ranks from `low` upwards, taken one card
// each, when it reaches straight length; never touches a bomb.
std::vector<CardCode> StraightFrom(std::span<const CardCode> hand, const RankCounts &counts,
                                   int low) {
    // The run stops at the first rank that is missing, held four times or above kRankKing; ranks
    // held 1, 2, 1, 1, 1 upwards from low give a five-card run of one card each.
    std::vector<CardCode> run;
    for (int r = low; r <= kRankKing && counts[static_cast<std::size_t>(r)] > 0 &&
                      counts[static_cast<std::size_t>(r)] < kBombSize;
         ++r)
        run.push_back(NaturalsOfRank(hand, r).front());
    // A shorter run is dropped, not cut back, and the caller reads empty as no straight.
    if (static_cast<int>(run.size()) < kShortestStraight)
        run.clear();
    return run;
}

std::vector<std::vector<CardCode>> LeadCandidates(std::span<const CardCode> hand) {
    std::vector<std::vector<CardCode>> candidates;
    // ChoosePlay tries the candidates in this order: the whole hand, the straight, every natural
    // of the lowest rank, each bomb, then all wilds.
    candidates.emplace_back(hand.begin(), hand.end()); // going out at once wins
    const RankCounts counts = RankCount(hand);
    int lowest = 0;
    // lowest stays 0 when every rank held is a bomb or only wilds are held, and then neither the
    // straight nor the lowest set is offered.
    for (int r = kLowestRank; r <= kHighestRank && lowest == 0; ++r)
        if (counts[static_cast<std::size_t>(r)] > 0 &&
            counts[static_cast<std::size_t>(r)] < kBombSize)
            lowest = r;
    if (lowest != 0) {
        if (auto run = StraightFrom(hand, counts, lowest); !run.empty())
            candidates.push_back(std::move(run));
        candidates.push_back(NaturalsOfRank(hand, lowest));
    }
    for (int r = kLowestRank; r <= kHighestRank; ++r)
        if (counts[static_cast<std::size_t>(r)] == kBombSize)
            candidates.push_back(NaturalsOfRank(hand, r));
    if (auto wilds = Wilds(hand); !wilds.empty())
        candidates.push_back(std::move(wilds));
    return candidates;
}

bool BreaksBomb(std::span<const CardCode> selection, const RankCounts &handCounts) {
    // Only a selection of exactly four cards keeps a bomb rank whole; any other size that takes a
    // card of a four-card rank breaks it.
    return std::any_of(selection.begin(), selection.end(), [&](CardCode c) {
        return !IsWild(c) && handCounts[static_cast<std::size_t>(Rank(c))] == kBombSize &&
               static_cast<int>(selection.size()) != kBombSize;
    });
}

std::vector<std::vector<CardCode>> Hints(std::span<const CardCode> hand, const TablePlay &table) {
    std::vector<HandItem> items;
    // At most kMaxHandCards cards go in, each paired with its place in hand.
    for (std::size_t i = 0; i < hand.size() && i < kMaxHandCards; ++i)
        items.push_back({hand[i], static_cast<std::int16_t>(i)});
    SortHand(items, static_cast<int>(items.size()), true);
    HintState state;
    FindHints(table, items, state);
    std::vector<std::vector<CardCode>> hints;
    for (int h = 0; h < state.HintCount; ++h) {
        // Each call advances the state to the next hint; its bits index the sorted items, so cards
        // are read back through items, not hand.
        const HintRaise raise = ShowNextHint(items, table.LastPlayCount, state);
        std::vector<CardCode> cards;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (raise.raise.test(i))
                cards.push_back(items[i].Code);
        if (!cards.empty())
            hints.push_back(std::move(cards));
    }
    return hints;
}

} // namespace

int ChooseBid(std::span<const CardCode> hand, int highestBid) {
    const RankCounts counts = RankCount(hand);
    // Two wilds, one three, two twos and one bomb score 4 + 2 + 2 + 3 = 11, which asks for 30.
    int strength = 2 * counts[kWildBucket] + 2 * counts[kRankThree] + counts[kRankTwo];
    for (int r = kLowestRank; r <= kHighestRank; ++r)
        if (counts[static_cast<std::size_t>(r)] == kBombSize)
            strength += 3;
    const int wanted = strength >= 11 ? 30 : strength >= 8 ? 20 : strength >= 6 ? 10 : 0;
    // A bid only counts when it beats the highest so far: wanting 20 against a bid of 20 returns
    // 0.
    return wanted > highestBid ? wanted : 0;
}

TurnView TurnViewOf(const TableHand &hand, int seat) {
    const int landlord = hand.Landlord();
    const int owner = hand.TableOwner();
    TurnView view;
    view.hand = hand.HandOf(seat);
    view.table = hand.Table();
    // True only for a non-landlord seat when the other non-landlord owns the table.
    view.partnerOnTable = seat != landlord && owner >= 0 && owner != landlord && owner != seat;
    for (int other = 0; other < kSeats; ++other) {
        // The landlord counts both others as opponents; each other seat counts only the landlord.
        const bool opponent = other != seat && (seat == landlord || other == landlord);
        if (opponent)
            view.fewestOpponentCards =
                std::min(view.fewestOpponentCards, static_cast<int>(hand.HandOf(other).size()));
    }
    return view;
}

std::optional<ResolvedPlay> ChoosePlay(const TurnView &turn) {
    const TablePlay &table = turn.table;
    if (table.LastPlayKind == kNoPlay) {
        for (const auto &candidate : LeadCandidates(turn.hand))
            if (auto play = ResolvePlay(candidate, table))
                return play;
        return TimeoutPlay(turn.hand, table);
    }
    // Playing the whole hand is tried first even when following, since going out at once wins.
    if (auto all = ResolvePlay(turn.hand, table))
        return all;
    // A partner's play is never beaten: nullopt here means a pass.
    if (turn.partnerOnTable)
        return std::nullopt;
    const RankCounts counts = RankCount(turn.hand);
    const bool opponentNearlyOut = turn.fewestOpponentCards <= 4;
    for (const auto &hint : Hints(turn.hand, table)) {
        const bool usesWilds = std::any_of(hint.begin(), hint.end(), IsWild);
        // Wilds are spent only when an opponent holds four cards or fewer; a hint that splits a
        // bomb is always skipped.
        if ((usesWilds && !opponentNearlyOut) || BreaksBomb(hint, counts))
            continue;
        if (auto play = ResolvePlay(hint, table))
            return play;
    }
    return std::nullopt;
}

std::optional<ResolvedPlay> TimeoutPlay(std::span<const CardCode> hand, const TablePlay &table) {
    // There is a timeout play only when leading; when following, the result is nullopt.
    if (table.LastPlayKind != kNoPlay || hand.empty())
        return std::nullopt;
    const auto lowest = std::min_element(hand.begin(), hand.end(),
                                         [](CardCode a, CardCode b) { return Rank(a) < Rank(b); });
    // On equal ranks min_element keeps the first such card in hand order.
    return ResolvePlay(std::span(&*lowest, 1), table);
}

} // namespace drovash::server
