/*
 * Checks the pure layout functions behind the enlarged video window. ZoomGeometry gives the window
 * size, the pane and three command rectangles for each size, for the first opening or a later
 * step, scaled by separate width and height units. Larger and Smaller step the size and stop at
 * either end of the range. ZoomPlace gives a window's top-left from which window it is, its size
 * and the table's rectangle.
 */
#include "video/zoom_geometry.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(ZoomGeometry, ThreeSizesAtFullScale) {
    // Default Units are full scale, with 15 twips to a pixel, rounded: 3765 / 15 = 251, 2395 / 15
    // = 159.7 gives 160, and 337.5 / 15 = 22.5 gives 23.
    const Units full{};
    const ZoomLayout medium = ZoomGeometry(ZoomSize::Medium, true, full);
    EXPECT_EQ(medium.window, QSize(276, 215));
    EXPECT_EQ(medium.pane, QRect(10, 16, 256, 192));
    EXPECT_EQ(medium.commands[0], QRect(251, 0, 15, 16)); // 3765 twips
    EXPECT_EQ(medium.commands[2].left(), 206);            // 3090 twips
    // Only the command positions are checked here: a step puts the close command at 250, one pixel
    // left of its opening place at 251.
    const ZoomLayout stepped = ZoomGeometry(ZoomSize::Medium, false, full);
    EXPECT_EQ(stepped.commands[0].left(), 250); // 3750 twips
    EXPECT_EQ(stepped.commands[2].left(), 200); // 3000 twips
    const ZoomLayout small = ZoomGeometry(ZoomSize::Small, false, full);
    EXPECT_EQ(small.window, QSize(175, 138));
    EXPECT_EQ(small.pane, QRect(7, 15, 160, 120));
    EXPECT_EQ(small.commands[0], QRect(160, 2, 10, 11)); // 2395 twips in
    const ZoomLayout large = ZoomGeometry(ZoomSize::Large, false, full);
    EXPECT_EQ(large.window, QSize(434, 341));
    EXPECT_EQ(large.pane, QRect(16, 32, 400, 300));
    EXPECT_EQ(large.commands[1].width(), 23); // 337.5 twips
}

TEST(ZoomGeometry, ASmallTableScalesWidthsAndHeightsApart) {
    // With 0.78125 on both axes, 276 x 0.78125 = 215.6 rounds to 216, and 215 x 0.78125 = 168.0
    // gives 168.
    const ZoomLayout medium = ZoomGeometry(ZoomSize::Medium, true, Units{0.78125f, 0.78125f});
    EXPECT_EQ(medium.window, QSize(216, 168));
    // Width and height scale apart: only the height halves, so 215 x 0.5 = 107.5 gives 108 while
    // the width stays 276.
    const ZoomLayout wide = ZoomGeometry(ZoomSize::Medium, true, Units{1.0f, 0.5f});
    EXPECT_EQ(wide.window, QSize(276, 108));
}

// Stepping saturates: Larger of Large and Smaller of Small return their argument unchanged.
TEST(ZoomSizes, StepWithinTheRange) {
    EXPECT_EQ(Larger(ZoomSize::Small), ZoomSize::Medium);
    EXPECT_EQ(Larger(ZoomSize::Large), ZoomSize::Large);
    EXPECT_EQ(Smaller(ZoomSize::Small), ZoomSize::Small);
    EXPECT_EQ(Smaller(ZoomSize::Large), ZoomSize::Medium);
}

// The table is moved off the origin, so each expected point includes its offset. The large window
// lands nearer the table's corners (x 150 or 850) than the smaller ones (x 300 or 700).
TEST(ZoomPlace, AroundTheCentreAndNearTheCornersOfAMovedTable) {
    const QRect table(100, 50, 1000, 800);
    const QSize w(200, 100);
    EXPECT_EQ(ZoomPlace(ZoomWindow::Local, ZoomSize::Medium, table, w), QPoint(300, 560));
    EXPECT_EQ(ZoomPlace(ZoomWindow::Left, ZoomSize::Small, table, w), QPoint(300, 240));
    EXPECT_EQ(ZoomPlace(ZoomWindow::Right, ZoomSize::Medium, table, w), QPoint(700, 240));
    EXPECT_EQ(ZoomPlace(ZoomWindow::Local, ZoomSize::Large, table, w), QPoint(150, 694));
    EXPECT_EQ(ZoomPlace(ZoomWindow::Left, ZoomSize::Large, table, w), QPoint(150, 106));
    EXPECT_EQ(ZoomPlace(ZoomWindow::Right, ZoomSize::Large, table, w), QPoint(850, 106));
}

} // namespace
} // namespace drovash
