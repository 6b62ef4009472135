#include "display/screen_metrics.h"

namespace drovash {
namespace {
// The full-size window in twips (15 per pixel) and the frame around Pic1.
constexpr int FullWidth = 15600 / 15;  // 1040
constexpr int FullHeight = 11940 / 15; // 796
constexpr int FrameLeft = 120 / 15;
constexpr int FrameSides = 240 / 15;
constexpr int FrameTop = 300 / 15;
constexpr int FrameTopBottom = 420 / 15;
constexpr int DesignWidth = 1024;
constexpr int DesignHeight = 768;
} // namespace

TableGeometry TableGeometryForScreen(QSize screen) {
    TableGeometry g;
    g.framedHeight = screen.height() >= 769;
    g.framedWidth = screen.width() >= 1025;
    const int height = g.framedHeight ? FullHeight : screen.height();
    const int width = g.framedWidth ? FullWidth : screen.width();
    g.window = QRect(0, 0, width, height);
    const QRect inside(g.framedWidth ? FrameLeft : 0, g.framedHeight ? FrameTop : 0,
                       g.framedWidth ? width - FrameSides : width,
                       g.framedHeight ? height - FrameTopBottom : height);
    g.smallScreen = screen.width() < 1024 || screen.height() < 768;
    if (g.smallScreen)
        g.UnitX = g.UnitY = SmallScreenUnit;
    // The table picture and every control are laid out in design units, so
    // the surface is exactly the scaled design, never stretched to the room
    // left inside the frame; a screen short in one direction only gets a
    // margin of the window's ground around the table.
    const QSize table(static_cast<int>(DesignWidth * g.UnitX),
                      static_cast<int>(DesignHeight * g.UnitY));
    g.surface = QRect(inside.topLeft(), table.boundedTo(inside.size()));
    g.surface.moveCenter(inside.center());
    return g;
}

} // namespace drovash
