#pragma once
// The enlarged video windows: their three sizes, the pane and the three
// command images in each, and where each window stands beside the table.

#include "display/table_layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace drovash {

enum class ZoomSize { Small, Medium, Large };
// The window of the local camera and those of the left and right players.
enum class ZoomWindow { Local = 0, Left = 1, Right = 2 };

struct ZoomLayout {
    QSize window;
    QRect pane;
    std::array<QRect, 3> commands; // close, larger, smaller
};

// The layout of a size at the table's scale. A medium window just opened
// places its command images by their own rule; one reached by a size step
// has them at fixed places.
ZoomLayout ZoomGeometry(ZoomSize size, bool opening, Units units);

// One size larger or smaller; at the end of the range the size stays.
ZoomSize Larger(ZoomSize size);
ZoomSize Smaller(ZoomSize size);

// The top left of an enlarged window of `window` size beside the table
// window `table`.
QPoint ZoomPlace(ZoomWindow which, ZoomSize size, const QRect &table, QSize window);

} // namespace drovash
