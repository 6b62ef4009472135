#pragma once
// Where the two web panes stand on the table surface: pane 1 two pixels
// inside the frame picture Bird in the strip above the table, pane 2 on the
// ad picture imgAd2 in the middle of the cloth, above the local player's
// play row and below the dealer's pile.

#include <QRect>

namespace drovash {

inline constexpr int WebPaneCount = 2;

// The pane's place in surface pixels at the table's scale; an empty
// rectangle for a pane number other than 1 or 2.
QRect AdPanePlace(int pane, float unitX, float unitY);

} // namespace drovash
