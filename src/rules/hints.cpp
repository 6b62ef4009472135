#include "rules/hints.h"
#include "rules/group_placement.h"

#include <algorithm>
#include <numeric>

namespace drovash {
namespace {

struct HintShape {
    int groupSize;
    int topRank;   // the highest rank a candidate may reach
    bool searched; // false: no candidate is ever offered against this kind
};

// Indexed by the table's kind; a triple's top rank depends on its card count (see TopRank).
constexpr std::array<HintShape, kHighestKind + 1> kHintShapes{{
    {0, 0, false},           // nothing on the table: lead hints instead
    {1, kHighestRank, true}, // single
    {2, kHighestRank, true}, // pair
    {1, kRankKing, true},    // straight
    {2, kRankKing, true},    // pair run
    {3, kHighestRank, true}, // triple
    {3, 0, true},            // kind 6
    {3, 0, true},            // three wild cards and a pair
    {4, 0, true},            // four wild cards and two singles
    {4, 0, true},            // four wild cards and two pairs
    {4, 0, true},            // soft bomb
    {4, kHighestRank, true}, // hard bomb
    {2, 0, false},           // kind 12
}};

int TopRank(PlayKind kind, int tableCount) {
    const HintShape &shape = kHintShapes[static_cast<std::size_t>(kind)];
    return kind == kTriple && tableCount != 3 ? 0 : shape.topRank;
}

// A candidate has to start above the lowest group of the table's play. Rank 3 is counted too: a
// wild card may have stood for it at the bottom of a straight or pair run.
int StartRank(std::span<const std::int16_t> tableRanks, int groupSize) {
    std::array<int, kRankCountSize> counts{};
    for (const std::int16_t rank : tableRanks) {
        if (rank >= kRankBelowFour && rank < kRankCountSize) {
            ++counts[static_cast<std::size_t>(rank)];
        }
    }
    for (int r = kRankBelowFour; r < kRankCountSize; ++r) {
        if (counts[static_cast<std::size_t>(r)] == groupSize) {
            return r + 1;
        }
    }
    return 0;
}

// Four cards of which three or more are wild are always read as a bomb, so as a straight of four
// they could never be played.
bool ReadsAsBomb(PlayKind kind, int n, int wildsUsed) {
    return kind != kHardBomb && n == 4 && wildsUsed >= 3;
}

int CardsToRaise(PlayKind kind, int lastPlayCount) {
    const int count = kind == kSoftBomb || kind == kHardBomb ? 4
                      : kind == kKind12                      ? 2
                                                             : lastPlayCount;
    return std::clamp(count, 0, kMaxHandCards);
}

int LeftmostFree(std::span<const HandItem> hand, const HandMask &taken, auto matches) {
    for (std::size_t j = 0; j < hand.size() && j < kMaxHandCards; ++j) {
        if (!taken[j] && matches(hand[j].Code)) {
            return static_cast<int>(j);
        }
    }
    return -1;
}

} // namespace

void SearchHints(PlayKind kind, int n, int groupSize, int length, int start, int top,
                 RankCounts counts, int wildRank, HintState &state) {
    const GroupShape shape{groupSize, length};
    const int handCards = std::accumulate(counts.begin(), counts.end(), 0);
    if (handCards < n || !ShapeFits(shape, n)) {
        return;
    }
    const GroupRules rules{.singleGroupNeedsNatural = true, .wildsMayFill = kind != kHardBomb};
    const int lastStart = std::min(top, kHighestRank) - length + 1;
    for (int s = std::max(start, kRankBelowFour); s <= lastStart; ++s) {
        if (state.HintCount >= kMaxHints) {
            return;
        }
        const RankCounts saved = counts;
        // Exactly one group of wild cards, tried at their own rank, is that group itself.
        if (length == 1 && s == wildRank && counts[kWildBucket] == groupSize) {
            counts[static_cast<std::size_t>(s)] =
                static_cast<std::int16_t>(counts[static_cast<std::size_t>(s)] + groupSize);
            counts[kWildBucket] = 0;
        }
        const int wildsBefore = counts[kWildBucket];
        ReadingRow &row = state.Hints[static_cast<std::size_t>(state.HintCount)];
        if (PlaceGroups(counts, s, shape, rules, row) &&
            !ReadsAsBomb(kind, n, wildsBefore - counts[kWildBucket])) {
            row[kKindColumn] = kind;
            ++state.HintCount;
        }
        counts = saved;
    }
}

void FindHints(const TablePlay &table, std::span<const HandItem> hand, HintState &state) {
    state.HintCount = 0;
    const PlayKind kind = table.LastPlayKind;
    if (kind < kSingle || kind > kHighestKind ||
        !kHintShapes[static_cast<std::size_t>(kind)].searched) {
        return;
    }
    const int groupSize = kHintShapes[static_cast<std::size_t>(kind)].groupSize;
    const int tableCount = table.LastPlayCount;
    const int start = StartRank(table.Ranks(), groupSize);
    if (start == 0 || tableCount % groupSize != 0) {
        return;
    }
    std::array<CardCode, kMaxHandCards> codes{};
    const std::size_t cards = std::min<std::size_t>(hand.size(), kMaxHandCards);
    for (std::size_t i = 0; i < cards; ++i) {
        codes[i] = hand[i].Code;
    }
    const std::span<const CardCode> handCodes = std::span(codes).first(cards);
    SearchHints(kind, tableCount, groupSize, tableCount / groupSize, start,
                TopRank(kind, tableCount), RankCount(handCodes), WildRank(FindWildCard(handCodes)),
                state);
}

HandMask HintCards(std::span<const HandItem> hand, int lastPlayCount, const ReadingRow &hint) {
    HandMask raise;
    const std::span<const std::int16_t> ranks =
        RankListOf(hint, CardsToRaise(KindOf(hint), lastPlayCount));
    for (const std::int16_t rank : ranks) {
        int j = LeftmostFree(hand, raise,
                             [rank](CardCode code) { return !IsWild(code) && Rank(code) == rank; });
        if (j < 0) {
            // Only a wild card can stand for a rank the hand does not hold.
            j = LeftmostFree(hand, raise, [](CardCode code) { return IsWild(code); });
        }
        if (j >= 0) {
            raise.set(static_cast<std::size_t>(j));
        }
    }
    return raise;
}

HintRaise ShowNextHint(std::span<const HandItem> hand, int lastPlayCount, HintState &state) {
    HintRaise result;
    if (state.HintCount <= 0) {
        return result;
    }
    const int count = std::min<int>(state.HintCount, kMaxHints);
    const int row = state.NextHint >= 0 && state.NextHint < count ? state.NextHint : 0;
    result.raise = HintCards(hand, lastPlayCount, state.Hints[static_cast<std::size_t>(row)]);
    result.row = row;
    state.NextHint = static_cast<std::int16_t>((row + 1) % count);
    return result;
}

HandMask LeadHint(std::span<const HandItem> hand, HintState &state) {
    HandMask raise;
    const int n = static_cast<int>(std::min<std::size_t>(hand.size(), kMaxHandCards));
    const auto itemAt = [n](int fromRight) { return static_cast<std::size_t>(n - 1 - fromRight); };
    const auto rankAt = [&](int fromRight) {
        return fromRight < n ? Rank(hand[itemAt(fromRight)].Code) : -1;
    };
    const bool allWild = std::all_of(hand.begin(), hand.begin() + n,
                                     [](const HandItem &i) { return IsWild(i.Code); });
    if (n <= 3 && allWild) {
        for (int i = 0; i < n; ++i) {
            raise.set(static_cast<std::size_t>(i));
        }
        return raise;
    }
    // A cursor left behind by a larger hand starts again at the low end.
    const int c = state.LeadCursor >= 0 && state.LeadCursor < n ? state.LeadCursor : 0;
    // Groups are looked for among the eight lowest cards only.
    constexpr int kGroupWindow = 8;
    int size = 1;
    for (int i = 1; i < kGroupWindow && c + i < kGroupWindow && rankAt(c + i) == rankAt(c); ++i) {
        size = i + 1;
    }
    for (int j = 0; j < size; ++j) {
        raise.set(itemAt(c + j));
    }
    state.LeadCursor = static_cast<std::int16_t>(n - size == c ? 0 : c + size);
    return raise;
}

} // namespace drovash
