/*
 * Finds the first card whose wild flag is set, in a list of codes or in a hand's items, returning
 * kNoWildCard when none is found.
 */
#include "rules/card.h"
#include "rules/hand.h"

#include <algorithm>

namespace drovash {

CardCode FindWildCard(std::span<const CardCode> cards) {
    const auto wild = std::ranges::find_if(cards, IsWild);
    return wild == cards.end() ? kNoWildCard : *wild;
}

CardCode FindWildCard(std::span<const HandItem> hand) {
    const auto wild =
        std::ranges::find_if(hand, [](const HandItem &item) { return IsWild(item.Code); });
    return wild == hand.end() ? kNoWildCard : wild->Code;
}

} // namespace drovash
