#pragma once
// The window and table-surface geometry for a screen size. The table is
// designed for 1024 x 768; smaller screens shrink everything by one factor.

#include <QRect>
#include <QSize>

namespace drovash {

struct TableGeometry {
    QRect window;  // the main window, in screen pixels
    QRect surface; // the table picture box Pic1 inside the window
    float UnitX = 1.0f;
    float UnitY = 1.0f;
    bool smallScreen = false;
    bool framedWidth = false;  // the window frame is painted at the sides
    bool framedHeight = false; // and at top and bottom
};

inline constexpr float SmallScreenUnit = 0.78125f; // 800/1024 = 600/768

TableGeometry TableGeometryForScreen(QSize screen);

} // namespace drovash
