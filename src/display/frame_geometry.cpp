/*
 * Works out where the eight border pieces of the frame picture go on a window of a given size, and
 * where the title-bar controls sit. Picture measures in twips become pixels at compile time; each
 * piece's source is a fixed cut of the picture, while its target stretches with the window. The
 * sides and the bands are switched on separately, and the buttons are placed in from the right
 * edge by their pictures' sizes.
 */
#include "display/frame_geometry.h"

#include <algorithm>

namespace drovash {
namespace {

// The frame is drawn in twips, 15 to a pixel; offsets round to the nearest pixel.
constexpr int Px(int twips) {
    // Adding 7 before the division rounds to the nearest pixel: 120 twips give 127 / 15 = 8 px,
    // 300 give 20, 2880 give 192.
    return (twips + 7) / 15;
}

// The frame picture is 690 x 3300 twips, cut at these columns and bands.
constexpr int SideWidth = Px(120);
// The middle column's source starts at 8 px and the right column's at 38 px.
constexpr int MiddleColumn = Px(120);
constexpr int RightColumn = Px(570);
constexpr int TopHeight = Px(300);
constexpr int MiddleBandHeight = Px(2880);
constexpr int BottomBand = Px(3180);
constexpr int BottomHeight = Px(120);

constexpr int IconAt = Px(50);
constexpr int IconSize = Px(240);
constexpr int ButtonTop = Px(25);
constexpr int CloseFromRight = Px(70);
constexpr int MinimiseGap = Px(30);
constexpr int StripLeft = Px(290);
constexpr int StripBelowButtons = Px(50);
constexpr QPoint CaptionAt(Px(300), Px(25));

enum class Band { Top, Middle, Bottom };
enum class Column { Left, Middle, Right };

struct Cut {
    Band band;
    Column column;
};

// The eight pieces in painting order; the ninth, the middle, stays under the table.
constexpr Cut Cuts[] = {
    {Band::Top, Column::Left},      {Band::Top, Column::Middle},   {Band::Top, Column::Right},
    {Band::Middle, Column::Left},   {Band::Middle, Column::Right}, {Band::Bottom, Column::Left},
    {Band::Bottom, Column::Middle}, {Band::Bottom, Column::Right},
};

} // namespace

FrameGeometry FrameGeometryFor(QSize form, bool framedWidth, bool framedHeight, QSize closeButton,
                               QSize minimiseButton) {
    const int w = form.width();
    const int h = form.height();
    FrameGeometry g;
    for (const Cut cut : Cuts) {
        // A corner belongs to both a band and a side, so either direction paints it.
        const bool painted = (cut.band != Band::Middle && framedHeight) ||
                             (cut.column != Column::Middle && framedWidth);
        // Width framing alone paints the three left and three right pieces; height framing alone
        // paints the three top and three bottom pieces; both paint all eight, neither paints none.
        if (!painted)
            continue;
        // Every source cut is one side's width (8 px); the middle column's target is stretched
        // across the window.
        int x = 0, width = SideWidth, sourceX = 0;
        if (cut.column == Column::Middle) {
            x = SideWidth;
            // On an 800 px wide window the middle pieces span x 8 to 792 (784 px) and the right
            // pieces start at 792.
            width = w - 2 * SideWidth;
            sourceX = MiddleColumn;
        } else if (cut.column == Column::Right) {
            x = w - SideWidth;
            sourceX = RightColumn;
        }
        int y = 0, height = TopHeight, sourceY = 0, sourceHeight = TopHeight;
        if (cut.band == Band::Middle) {
            y = TopHeight;
            // On a 600 px high window the side band runs from y 20 for 572 px, stretched from a
            // 192 px source band at y 20.
            height = h - TopHeight - BottomHeight;
            sourceY = TopHeight;
            sourceHeight = MiddleBandHeight;
        } else if (cut.band == Band::Bottom) {
            y = h - BottomHeight;
            // The bottom band is 8 px high in both target and source, cut from source y 212.
            height = sourceHeight = BottomHeight;
            sourceY = BottomBand;
        }
        g.pieces.push_back(
            {QRect(x, y, width, height), QRect(sourceX, sourceY, SideWidth, sourceHeight)});
    }
    // The title bar counts as shown only when the top band is painted.
    g.titleBar = framedHeight;
    g.icon = QRect(IconAt, IconAt, IconSize, IconSize);
    // With a 20 px close picture on an 800 px window, close sits at x 775, y 2; a 20 px minimise
    // picture then sits 2 px to its left, at x 753.
    g.close = QRect(QPoint(w - closeButton.width() - CloseFromRight, ButtonTop), closeButton);
    g.minimise = QRect(QPoint(g.close.left() - minimiseButton.width() - MinimiseGap, ButtonTop),
                       minimiseButton);
    // The drag strip runs from x 19 to the minimise button, clamped to zero width on narrow
    // windows, and is 3 px taller than the close button.
    g.dragStrip = QRect(StripLeft, 0, std::max(0, g.minimise.left() - StripLeft),
                        closeButton.height() + StripBelowButtons);
    g.caption = CaptionAt;
    return g;
}

} // namespace drovash
