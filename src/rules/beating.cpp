/*
 * Decides whether a play may follow the one on the table. BeatsPlay compares two plays by kind,
 * card count and top rank. CheckPlay runs each reading that ClassifyPlay produced through that
 * test and counts the playable ones to reach a verdict. IsLegalPlay answers yes only when exactly
 * one reading qualifies.
 */
#include "rules/beating.h"

#include <algorithm>

namespace drovash {
namespace {

bool CanBeat(PlayKind kind) {
    switch (kind) {
    case kSingle:
    case kPair:
    case kStraight:
    case kPairRun:
    case kTriple:
    case kHardBomb:
        return true;
    default:
        return false;
    }
}

bool MayPlayReading(const ReadingRow &row, int n, const TablePlay &table) {
    // On a lead every reading passes, so CheckPlay marks all rows playable.
    return table.LastPlayKind == kNoPlay ||
           BeatsPlay(RankListOf(row, n), KindOf(row), table.Ranks(), table.LastPlayKind);
}

} // namespace

// The top rank of each play decides: the highest rank of a sequence, the rank of a group.
bool BeatsPlay(std::span<const std::int16_t> myRanks, PlayKind myKind,
               std::span<const std::int16_t> tableRanks, PlayKind tableKind) {
    if (myKind != tableKind || myRanks.size() != tableRanks.size() || myRanks.empty() ||
        !CanBeat(myKind)) {
        return false;
    }
    // Example: a straight 5-6-7 against 4-5-6 compares tops 7 > 6 and beats; equal tops never
    // beat.
    return std::ranges::max(myRanks) > std::ranges::max(tableRanks);
}

PlayCheck CheckPlay(std::uint16_t classification, const Readings &readings, int n,
                    const TablePlay &table) {
    PlayCheck check;
    // A classification of 0 means the cards formed no play; the default check is Illegal with
    // reading -1.
    if (classification == 0 || n < 1 || n > kMaxHandCards) {
        return check;
    }
    // The clamp keeps an out-of-range ReadingCount from indexing past Rows.
    const int rows = std::clamp<int>(readings.ReadingCount, 0, kMaxReadings);
    int playableCount = 0;
    for (int i = 0; i < rows; ++i) {
        if (MayPlayReading(readings.Rows[static_cast<std::size_t>(i)], n, table)) {
            check.playable[static_cast<std::size_t>(i)] = true;
            // Only the first playable row is kept in reading; later ones just raise the count.
            check.reading = playableCount == 0 ? i : check.reading;
            ++playableCount;
        }
    }
    check.verdict = playableCount == 0   ? PlayVerdict::Illegal
                    : playableCount == 1 ? PlayVerdict::Legal
                                         : PlayVerdict::Ambiguous;
    return check;
}

bool IsLegalPlay(std::uint16_t classification, const Readings &readings, int n,
                 const TablePlay &table) {
    return CheckPlay(classification, readings, n, table).verdict == PlayVerdict::Legal;
}

} // namespace drovash
