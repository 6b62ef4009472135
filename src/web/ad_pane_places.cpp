#include "web/ad_pane_places.h"

#include "display/table_layout.h"

namespace drovash {
namespace {

// Design units of the 1024 x 768 table. Bird frames a 234 x 60 half banner
// with a 2-pixel border and covers the suit emblem of the top strip.
constexpr QRectF Bird{393, 16, 238, 64};
constexpr int BirdBorder = 2;
constexpr QRectF imgAd2{362, 280, 300, 100};

} // namespace

QRect AdPanePlace(int pane, float unitX, float unitY) {
    const Units units{unitX, unitY};
    if (pane == 1) {
        const QRect frame = Scaled(Bird, units);
        return QRect(frame.topLeft() + QPoint(BirdBorder, BirdBorder),
                     Scaled(Bird.adjusted(0, 0, -2 * BirdBorder, -2 * BirdBorder), units).size());
    }
    if (pane == 2)
        return Scaled(imgAd2, units);
    return {};
}

} // namespace drovash
