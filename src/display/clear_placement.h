#pragma once
// Where a side window goes so that it leaves given places of the table free:
// up and out of their way, inside the table's window.

#include <QRect>

#include <optional>
#include <span>

namespace drovash {

// `window` unchanged when it covers none of `keepFree`; else the same window
// moved up until it covers none of them; nothing when it would then leave
// `bounds` at the top. All rectangles in one coordinate system.
std::optional<QRect> PlaceClearOf(QRect window, std::span<const QRect> keepFree, QRect bounds);

} // namespace drovash
