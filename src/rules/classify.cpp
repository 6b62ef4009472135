/*
 * Turns a selection of cards into every reading of it as a play that the table allows.
 * ClassifyPlay counts the cards by rank into a Selection and tries the fixed shapes, whose readers
 * write row 0. Unless a single, pair, wild triple or bomb was found, it then tries triples, pair
 * runs and straights through MatchSequence. MatchSequence tries each start rank with PlaceGroups
 * on the shared counts, restores the counts after each try and appends every full reading. On a
 * lead the returned bits name all kinds found; when following, they name only the table kind.
 */
#include "rules/classify.h"
#include "rules/group_placement.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace drovash {
namespace {

// The cards and their counts from RankCount, whose wild bucket gives wilds, plus the rank of the
// first wild card or 0.
struct Selection {
    std::span<const CardCode> cards;
    RankCounts counts{};
    int wilds = 0;
    int wildRank = 0;
};

// Writes at most kActsAsColumns acts-as entries; rankOf receives the wild card's position i.
void SetActsAs(ReadingRow &row, int count, auto rankOf) {
    for (int i = 0; i < count && i < kActsAsColumns; ++i) {
        row[static_cast<std::size_t>(kFirstActsAsColumn + i)] =
            static_cast<std::int16_t>(rankOf(i));
    }
}

// Writes the rank list from the first rank column on, in the order given.
void SetRanks(ReadingRow &row, std::initializer_list<int> ranks) {
    std::size_t column = kFirstRankColumn;
    for (const int rank : ranks) {
        row[column++] = static_cast<std::int16_t>(rank);
    }
}

// Writes each card's own rank byte, so a wild card shows its own rank here, not the rank it stands
// for.
void SetOwnRanks(ReadingRow &row, std::span<const CardCode> cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        row[kFirstRankColumn + i] = static_cast<std::int16_t>(Rank(cards[i]));
    }
}

// Returns the lowest rank in from..to whose count equals count exactly, or 0; a rank holding three
// cards is not taken as a pair.
int FirstRankWithCount(const RankCounts &counts, int from, int to, int count) {
    for (int r = from; r <= to; ++r) {
        if (counts[static_cast<std::size_t>(r)] == count) {
            return r;
        }
    }
    return 0;
}

// Each reader records the fixed-shape reading of its card count in row 0, if the cards form it,
// and returns its kind (0 when they do not).

PlayKind ReadSingle(const Selection &sel, ReadingRow &row) {
    const CardCode card = sel.cards[0];
    // A wild single stands for its own rank.
    if (IsWild(card)) {
        SetActsAs(row, 1, [&](int) { return Rank(card); });
    }
    SetOwnRanks(row, sel.cards);
    return kSingle;
}

// A wild card pairs only with a card of its own rank.
PlayKind ReadPair(const Selection &sel, ReadingRow &row) {
    // Compares rank bytes only, so a wild card pairs by its own rank.
    if (Rank(sel.cards[1]) != Rank(sel.cards[0])) {
        return kNoPlay;
    }
    SetOwnRanks(row, sel.cards);
    return kPair;
}

PlayKind ReadWildTriple(const Selection &sel, ReadingRow &row) {
    // Only three wild cards form a triple here; a natural triple is found later by the sequence
    // search with length 1.
    if (sel.wilds != 3) {
        return kNoPlay;
    }
    SetActsAs(row, 3, [&](int i) { return Rank(sel.cards[static_cast<std::size_t>(i)]); });
    SetOwnRanks(row, sel.cards);
    return kTriple;
}

// Four cards of one rank: natural cards completed by one to three wild cards are soft; four
// natural cards, or four wild cards of their own rank, are hard.
PlayKind ReadBomb(const Selection &sel, ReadingRow &row) {
    int rank = 0;
    // Picks the lowest rank that the wild cards complete to four. Example: two wild cards and two
    // natural 9s give 2 + 2 = 4 at rank 9.
    for (int r = kLowestRank; r <= kHighestRank && rank == 0; ++r) {
        if (sel.wilds + sel.counts[static_cast<std::size_t>(r)] == 4) {
            rank = r;
        }
    }
    if (rank == 0) {
        return kNoPlay;
    }
    if (sel.wilds >= 1 && sel.wilds <= 3) {
        SetActsAs(row, sel.wilds, [&](int) { return rank; });
        SetRanks(row, {rank, rank, rank, rank});
        return kSoftBomb;
    }
    if (sel.wilds == 4) {
        // Four wild cards keep their own ranks as acts-as ranks, so the rank found above goes
        // unused.
        SetActsAs(row, 4, [&](int i) { return Rank(sel.cards[static_cast<std::size_t>(i)]); });
    }
    SetOwnRanks(row, sel.cards);
    return kHardBomb;
}

PlayKind ReadWildsWithPair(const Selection &sel, ReadingRow &row) {
    // Example: wild rank 7 with a natural pair of 10s gives the rank list 7, 7, 7, 10, 10.
    const int pair = sel.wilds == 3 ? FirstRankWithCount(sel.counts, 3, 15, 2) : 0;
    if (pair == 0) {
        return kNoPlay;
    }
    const int w = sel.wildRank;
    SetActsAs(row, 3, [&](int) { return w; });
    SetRanks(row, {w, w, w, pair, pair});
    return kWildsWithPair;
}

PlayKind ReadWildsWithSingles(const Selection &sel, ReadingRow &row) {
    // Low is the first rank from 3 to 16 holding exactly one card, and high is the next such rank
    // above it, up to 17.
    const int low = sel.wilds == 4 ? FirstRankWithCount(sel.counts, 3, 16, 1) : 0;
    const int high = low == 0 ? 0 : FirstRankWithCount(sel.counts, low + 1, 17, 1);
    if (high == 0) {
        return kNoPlay;
    }
    const int w = sel.wildRank;
    SetActsAs(row, 4, [&](int) { return w; });
    SetRanks(row, {w, w, w, w, low, high});
    return kWildsWithSingles;
}

PlayKind ReadWildsWithTwoPairs(const Selection &sel, ReadingRow &row) {
    // Like the singles shape, but with two distinct natural pairs, the lower found from 3 and the
    // higher above it up to 15.
    const int low = sel.wilds == 4 ? FirstRankWithCount(sel.counts, 3, 14, 2) : 0;
    const int high = low == 0 ? 0 : FirstRankWithCount(sel.counts, low + 1, 15, 2);
    if (high == 0) {
        return kNoPlay;
    }
    const int w = sel.wildRank;
    SetActsAs(row, 4, [&](int) { return w; });
    SetRanks(row, {w, w, w, w, low, low, high, high});
    return kWildsWithTwoPairs;
}

// Each entry has its own card count, so at most one reader writes row 0 for a given selection.
struct FixedShape {
    int cards;
    PlayKind followsKind; // the table kind it answers besides a lead; kNoPlay: any table
    PlayKind (*read)(const Selection &, ReadingRow &);
    bool endsSearch; // a found reading rules out the sequence search
};

constexpr std::array kFixedShapes{
    FixedShape{1, kSingle, ReadSingle, true},
    FixedShape{2, kPair, ReadPair, true},
    FixedShape{3, kTriple, ReadWildTriple, true},
    FixedShape{4, kNoPlay, ReadBomb, true}, // bombs are read whatever lies on the table
    FixedShape{5, kWildsWithPair, ReadWildsWithPair, false},
    FixedShape{6, kWildsWithSingles, ReadWildsWithSingles, false},
    FixedShape{8, kWildsWithTwoPairs, ReadWildsWithTwoPairs, false},
};

// Gives a sequence kind, its group size, the card counts it can take and the highest top rank its
// run may reach.
struct SequenceSearch {
    PlayKind kind;
    int groupSize;
    bool (*applies)(int n);
    int (*topRank)(int n);
};

// Runs of triples are no play: only a single triple (n = 3) gets a top rank to search up to.
constexpr std::array kSequenceSearches{
    SequenceSearch{kTriple, 3, [](int n) { return n % 3 == 0; },
                   [](int n) { return n == 3 ? kHighestRank : 0; }},
    SequenceSearch{kPairRun, 2, [](int n) { return n % 2 == 0 && n >= 6; },
                   [](int) { return kRankKing; }},
    SequenceSearch{kStraight, 1, [](int n) { return n >= 3 && n <= 10; },
                   [](int) { return kRankKing; }},
};

// PlaceGroups only changes the ranks of the run and the wild bucket, so this catches natural cards
// left at other ranks.
bool NoNaturalCardLeft(const RankCounts &counts) {
    return std::all_of(counts.begin() + kRankBelowFour, counts.end(),
                       [](std::int16_t count) { return count <= 0; });
}

} // namespace

bool MatchSequence(PlayKind kind, int n, int groupSize, int length, int topRank, RankCounts &counts,
                   Readings &readings) {
    const GroupShape shape{groupSize, length};
    if (!ShapeFits(shape, n)) {
        return false;
    }
    // Example: a five-card straight topped by the king (13) may start at ranks 3 through 9; a top
    // rank of 0 leaves no start.
    const int lastStart = std::min(topRank, kHighestRank) - length + 1;
    const GroupRules everyCardUsed{.surplusNaturalsFail = true};
    bool found = false;
    for (int s = kRankBelowFour; s <= lastStart; ++s) {
        if (readings.ReadingCount >= kMaxReadings) {
            return false;
        }
        // PlaceGroups changes counts as it goes, even when it fails, so each start works from the
        // saved copy.
        const RankCounts saved = counts;
        // Writes into the next free row, which only counts as a reading once ReadingCount is
        // raised.
        ReadingRow &row = readings.Rows[static_cast<std::size_t>(readings.ReadingCount)];
        if (PlaceGroups(counts, s, shape, everyCardUsed, row) && NoNaturalCardLeft(counts)) {
            row[kKindColumn] = kind;
            ++readings.ReadingCount;
            if (readings.ReadingCount >= kMaxReadings) {
                counts = saved;
                return false;
            }
            found = true;
        }
        counts = saved;
    }
    return found;
}

std::uint16_t ClassifyPlay(PlayKind tableKind, std::span<const CardCode> cards,
                           Readings &readings) {
    readings.ReadingCount = 0;
    const int n = static_cast<int>(cards.size());
    // Checking ranks first keeps any card outside 4..16 out of RankCount.
    if (n == 0 || n > kMaxHandCards ||
        !std::ranges::all_of(cards, [](CardCode code) { return IsDeckRank(Rank(code)); })) {
        return 0;
    }
    Selection sel{cards, RankCount(cards)};
    sel.wilds = sel.counts[kWildBucket];
    sel.wildRank = WildRank(FindWildCard(cards));

    // Kinds at or below kNoPlay mean the player leads.
    const bool leading = tableKind <= kNoPlay;
    std::uint16_t result = 0;
    bool searchSequences = true;
    for (const FixedShape &shape : kFixedShapes) {
        // A shape is tried on a lead, for bombs whatever lies on the table, or when it answers the
        // table kind.
        const bool answersTable =
            leading || shape.followsKind == kNoPlay || tableKind == shape.followsKind;
        if (shape.cards != n || !answersTable) {
            continue;
        }
        const PlayKind kind = shape.read(sel, readings.Rows[0]);
        if (kind != kNoPlay) {
            readings.Rows[0][kKindColumn] = kind;
            readings.ReadingCount = 1;
            result = KindBit(kind);
            // The five-, six- and eight-card wild shapes leave the sequence search open, so other
            // readings may be appended after row 0.
            searchSequences = !shape.endsSearch;
        }
    }
    if (!searchSequences) {
        return result;
    }

    for (const SequenceSearch &search : kSequenceSearches) {
        if (!(leading || tableKind == search.kind) || !search.applies(n)) {
            continue;
        }
        if (readings.ReadingCount >= kMaxReadings) {
            return 0;
        }
        // Length is n / groupSize. Six cards give a pair run of three pairs or a six-card
        // straight, while the triple search gets top rank 0 and tries no start.
        if (MatchSequence(search.kind, n, search.groupSize, n / search.groupSize, search.topRank(n),
                          sel.counts, readings)) {
            // Following keeps only the table kind's bit; a lead adds each kind found.
            result = leading ? static_cast<std::uint16_t>(result | KindBit(search.kind))
                             : KindBit(search.kind);
        }
    }
    return result;
}

} // namespace drovash
