/*
 * Turns fixed twip tables for the three enlarged-window sizes into pixel rectangles at the table's
 * scale, and picks where each window stands beside the table. ZoomGeometry looks up the size's
 * table. It lays out the window, the pane and three command images, each converted by InPixels:
 * twips divided by 15, then Scaled. Larger and Smaller step one size and stop at the ends.
 * ZoomPlace uses none of the tables and takes a window size already worked out.
 */
#include "video/zoom_geometry.h"

#include <cmath>

namespace drovash {

namespace {

// Example: the medium window's 4140 x 3225 twips are 276 x 215 design pixels before scaling.
constexpr double TwipsPerPixel = 15.0;

struct TwipsSize {
    double width;
    double height;
};

struct SizeTable {
    TwipsSize window;
    QRectF pane;       // twips
    TwipsSize command; // each command image
    double commandTop; // twips
};

// Widths and lefts follow the table's horizontal scale, heights and tops its
// vertical one.
constexpr SizeTable Small{{2625, 2070}, {110, 230, 2400, 1800}, {150, 160}, 30};
constexpr SizeTable Medium{{4140, 3225}, {150, 240, 3840, 2880}, {225, 240}, 0};
constexpr SizeTable Large{{6510, 5115}, {240, 480, 6000, 4500}, {337.5, 360}, 80};

// Any value other than Small or Large gets the medium table.
const SizeTable &TableOf(ZoomSize size) {
    switch (size) {
    case ZoomSize::Small:
        return Small;
    case ZoomSize::Large:
        return Large;
    case ZoomSize::Medium:
        break;
    }
    return Medium;
}

// The command images' lefts in twips, image 0 rightmost.
std::array<double, 3> CommandLefts(ZoomSize size, bool opening) {
    const SizeTable &t = TableOf(size);
    const double w = t.command.width;
    std::array<double, 3> lefts{};
    switch (size) {
    case ZoomSize::Medium:
        if (!opening)
            return {3750, 3380, 3000};
        // Opening a medium window: lefts are 4140 - 150 - 225 = 3765, then 3427.5, then 3090.
        // After a size step they are the fixed 3750, 3380, 3000 instead.
        for (int i = 0; i < 3; ++i)
            lefts[static_cast<std::size_t>(i)] =
                t.window.width - t.pane.left() - (i + 1) * w - i * w / 2;
        return lefts;
    case ZoomSize::Small:
    case ZoomSize::Large: {
        // Small: lefts[0] = 2625 - 150 - 80 = 2395, then each step is 150 + 60 further left: 2185,
        // 1975.
        const double margin = size == ZoomSize::Small ? 80 : 150;
        lefts[0] = t.window.width - w - margin;
        for (std::size_t i = 1; i < 3; ++i)
            lefts[i] = lefts[i - 1] - w - 60;
        return lefts;
    }
    }
    return lefts;
}

QRect InPixels(QRectF twips, Units units) {
    // Divides into design pixels first; Scaled then maps them to the table's scale.
    return Scaled({twips.left() / TwipsPerPixel, twips.top() / TwipsPerPixel,
                   twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel},
                  units);
}

} // namespace

ZoomLayout ZoomGeometry(ZoomSize size, bool opening, Units units) {
    const SizeTable &t = TableOf(size);
    ZoomLayout layout;
    // Only the size is kept; the window's position comes from ZoomPlace.
    layout.window = InPixels({0, 0, t.window.width, t.window.height}, units).size();
    layout.pane = InPixels(t.pane, units);
    const std::array<double, 3> lefts = CommandLefts(size, opening);
    for (std::size_t i = 0; i < 3; ++i)
        layout.commands[i] =
            InPixels({lefts[i], t.commandTop, t.command.width, t.command.height}, units);
    return layout;
}

ZoomSize Larger(ZoomSize size) {
    return size == ZoomSize::Small ? ZoomSize::Medium : ZoomSize::Large;
}

ZoomSize Smaller(ZoomSize size) {
    return size == ZoomSize::Large ? ZoomSize::Medium : ZoomSize::Small;
}

QPoint ZoomPlace(ZoomWindow which, ZoomSize size, const QRect &table, QSize window) {
    const double L = table.left(), T = table.top(), W = table.width(), H = table.height();
    const double w = window.width(), h = window.height();
    double x = 0, y = 0;
    if (size == ZoomSize::Large) {
        // Near the table's corners: the local camera below left, the players above.
        x = which == ZoomWindow::Right ? L + W - w - 0.05 * W : L + 0.05 * W;
        y = which == ZoomWindow::Local ? T + H - h - 0.07 * H : T + 0.07 * H;
    } else {
        // Around the table's centre: the local camera below left, the left
        // player above left, the right player above right.
        x = L + (W - w) / 2 + (which == ZoomWindow::Right ? 0.2 : -0.2) * W;
        y = T + (H - h) / 2 + (which == ZoomWindow::Local ? 0.2 : -0.2) * H;
    }
    // lround rounds halves away from zero.
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

} // namespace drovash
