#pragma once
// The window's own frame: where the pieces of the frame picture go on a
// window of a given size, and where its title bar controls sit. The desktop
// draws no frame around the table window, so the table draws this one.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace drovash {

// One piece of the frame picture stretched onto the window. The source is in
// pixels of the picture at scale 1.
struct FramePiece {
    QRect target;
    QRect source;
    bool operator==(const FramePiece &) const = default;
};

struct FrameGeometry {
    // The pieces to paint; the frame's middle is never painted, as the table
    // covers it.
    std::vector<FramePiece> pieces;
    // The title bar (icon, buttons, drag strip, caption) shows only where the
    // top band is painted.
    bool titleBar = false;
    QRect icon;
    QRect close;
    QRect minimise;
    QRect dragStrip;
    QPoint caption;
};

// The frame of a window of `form` pixels; `framedWidth` paints the sides and
// `framedHeight` the top and bottom bands (each is off on a screen too small
// in that direction). The buttons are placed by their pictures' sizes.
FrameGeometry FrameGeometryFor(QSize form, bool framedWidth, bool framedHeight, QSize closeButton,
                               QSize minimiseButton);

} // namespace drovash
