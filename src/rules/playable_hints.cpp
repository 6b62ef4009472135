/*
 * Filters the hint candidates through the real play rules. For each candidate the cards it would
 * raise are gathered with natural cards first, classified against the table's kind and checked
 * against the table; candidates judged illegal are dropped, and the rest move to the front in
 * their old order.
 */
#include "rules/playable_hints.h"

#include "rules/classify.h"

#include <algorithm>
#include <vector>

namespace drovash {
namespace {

// The raised cards in the order the play command takes them: natural cards
// first, then wild ones.
std::vector<CardCode> SelectionOf(std::span<const HandItem> hand, const HandMask &raise) {
    std::vector<CardCode> codes;
    // Pass 0 takes raised cards whose wild flag is 0, pass 1 those whose flag is 1, each in hand
    // order.
    for (int wildPass = 0; wildPass < 2; ++wildPass)
        for (std::size_t i = 0; i < hand.size() && i < raise.size(); ++i)
            if (raise.test(i) && WildFlag(hand[i].Code) == wildPass)
                codes.push_back(hand[i].Code);
    return codes;
}

bool Playable(const TablePlay &table, std::span<const HandItem> hand, const ReadingRow &hint) {
    const std::vector<CardCode> codes =
        SelectionOf(hand, HintCards(hand, table.LastPlayCount, hint));
    // A hint that raises no card is never playable.
    if (codes.empty())
        return false;
    Readings readings;
    const std::uint16_t result = ClassifyPlay(table.LastPlayKind, codes, readings);
    return CheckPlay(result, readings, static_cast<int>(codes.size()), table).verdict !=
           PlayVerdict::Illegal;
}

} // namespace

void KeepPlayableHints(const TablePlay &table, std::span<const HandItem> hand, HintState &state) {
    const int count = std::clamp<int>(state.HintCount, 0, kMaxHints);
    int kept = 0;
    // kept never passes row, so writing to row kept never overwrites a row still to be read.
    for (int row = 0; row < count; ++row) {
        const ReadingRow &hint = state.Hints[static_cast<std::size_t>(row)];
        if (Playable(table, hand, hint))
            state.Hints[static_cast<std::size_t>(kept++)] = hint;
    }
    state.HintCount = static_cast<std::int16_t>(kept);
    // Rows have moved, so the cycle of presses starts again at the first row.
    state.NextHint = 0;
}

} // namespace drovash
