#include "display/clear_placement.h"

#include <algorithm>

namespace drovash {
namespace {

constexpr int Gap = 4; // between the window and what it keeps free

} // namespace

std::optional<QRect> PlaceClearOf(QRect window, std::span<const QRect> keepFree, QRect bounds) {
    QRect placed = window;
    // Each step clears at least one place for good, since the window only rises.
    for (std::size_t step = 0; step <= keepFree.size(); ++step) {
        const auto covered = std::find_if(keepFree.begin(), keepFree.end(), [&](const QRect &r) {
            return !r.isEmpty() && placed.intersects(r);
        });
        if (covered == keepFree.end())
            return placed.top() >= bounds.top() ? std::optional(placed) : std::nullopt;
        placed.moveBottom(covered->top() - Gap - 1);
    }
    return std::nullopt;
}

} // namespace drovash
