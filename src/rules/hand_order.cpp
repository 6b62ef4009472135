#include "rules/hand_order.h"

#include <array>
#include <cstdint>
#include <utility>

namespace drovash {
namespace {

// Ties in either order fall to the code below its card id byte, which puts the wild flag above
// the rank and the rank above the suit.
constexpr CardCode kCodeWithoutId = 0x00FFFFFFu;
constexpr CardCode kRankAndSuit = 0x0000FFFFu;
// A wild card's group key when wild cards lead: above any real group of at most four cards.
constexpr int kWildGroupKey = 10;

struct SortKey {
    int group = 0;
    CardCode code = 0;
    bool operator<(const SortKey &other) const {
        return group != other.group ? group < other.group : code < other.code;
    }
};

std::span<HandItem> SortRange(std::span<HandItem> items, int start, int count) {
    if (start < 0 || count <= 0 || static_cast<std::size_t>(start) >= items.size()) {
        return items.first(0);
    }
    const std::size_t available = items.size() - static_cast<std::size_t>(start);
    const std::size_t wanted =
        std::min<std::size_t>(static_cast<std::size_t>(count), kMaxHandCards);
    return items.subspan(static_cast<std::size_t>(start), std::min(available, wanted));
}

// The hand's exchange sort, kept as it is so that items with equal keys end where they always
// have: for each position, every later item with a larger key is swapped in.
HandOrder ExchangeSort(std::span<HandItem> items, std::span<SortKey> keys) {
    HandOrder order;
    order.count = static_cast<int>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        order.from[i] = static_cast<std::int8_t>(i);
    }
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(items[i], items[j]);
                std::swap(order.from[i], order.from[j]);
            }
        }
    }
    return order;
}

} // namespace

HandOrder SortHand(std::span<HandItem> items, int count, bool wildsFirst, int start) {
    const std::span<HandItem> range = SortRange(items, start, count);
    std::array<SortKey, kMaxHandCards> keys{};
    for (std::size_t i = 0; i < range.size(); ++i) {
        keys[i].code = range[i].Code & (wildsFirst ? kCodeWithoutId : kRankAndSuit);
    }
    return ExchangeSort(range, std::span(keys).first(range.size()));
}

HandOrder SortHandByGroups(std::span<HandItem> items, int count, bool wildsFirst) {
    const std::span<HandItem> range = SortRange(items, 0, count);
    // Indexed by the whole rank byte, so any code has its place.
    std::array<int, 256> groupSize{};
    for (const HandItem &item : range) {
        if (!(wildsFirst && IsWild(item.Code))) {
            ++groupSize[static_cast<std::size_t>(Rank(item.Code))];
        }
    }
    std::array<SortKey, kMaxHandCards> keys{};
    for (std::size_t i = 0; i < range.size(); ++i) {
        const CardCode code = range[i].Code;
        const bool leadsAsWild = wildsFirst && IsWild(code);
        keys[i].group =
            leadsAsWild ? kWildGroupKey : groupSize[static_cast<std::size_t>(Rank(code))];
        keys[i].code = code & kCodeWithoutId;
    }
    return ExchangeSort(range, std::span(keys).first(range.size()));
}

} // namespace drovash
