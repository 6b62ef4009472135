/*
 * Checks TableGeometryForScreen on eight screen sizes: the window it picks, where the table
 * surface sits in it, and the unit scale on both axes.
 */
#include "display/screen_metrics.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct ScreenCase {
    const char *name;
    QSize screen;
    QRect window;
    QRect surface;
    float unit;
};

void PrintTo(const ScreenCase &c, std::ostream *os) {
    *os << c.name;
}

class TableGeometry : public testing::TestWithParam<ScreenCase> {};

TEST_P(TableGeometry, ForScreen) {
    const ScreenCase &c = GetParam();
    const auto g = TableGeometryForScreen(c.screen);
    EXPECT_EQ(g.window, c.window);
    EXPECT_EQ(g.surface, c.surface);
    EXPECT_EQ(g.UnitX, c.unit);
    EXPECT_EQ(g.UnitY, c.unit);
}

// Where the screen exceeds 1024 by 768 in a direction, the window gains frame there: 8 a side
// across, and 20 above and 8 below down, as Large's 1040 by 796 shows. Otherwise the 800/1024
// scale centres an 800 by 600 surface, e.g. WideLaptop at ((1040 - 800) / 2, (720 - 600) / 2) =
// (120, 60).
INSTANTIATE_TEST_SUITE_P(
    Screens, TableGeometry,
    testing::Values(
        ScreenCase{"Large", {1280, 1024}, {0, 0, 1040, 796}, {8, 20, 1024, 768}, 1.0f},
        ScreenCase{"Exact", {1024, 768}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1.0f},
        ScreenCase{"JustTaller", {1024, 769}, {0, 0, 1024, 796}, {0, 20, 1024, 768}, 1.0f},
        ScreenCase{"Small", {800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}, 0.78125f},
        ScreenCase{"Narrow", {1000, 1024}, {0, 0, 1000, 796}, {100, 104, 800, 600}, 0.78125f},
        ScreenCase{"WideLaptop", {1280, 720}, {0, 0, 1040, 720}, {120, 60, 800, 600}, 0.78125f},
        ScreenCase{"Netbook", {1024, 600}, {0, 0, 1024, 600}, {112, 0, 800, 600}, 0.78125f},
        ScreenCase{"Laptop", {1366, 768}, {0, 0, 1040, 768}, {8, 0, 1024, 768}, 1.0f}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace drovash
