/*
 * Builds the player card's nine title and value rows, fills the values from a PlayerProfile, and
 * works out where a card goes. PlayerCardPlace picks a point from the view index and the window's
 * height, and PlaceClearOf then pushes that point below a rectangle the card would cover.
 */
#include "panels/information.h"

#include "display/picture_cache.h"
#include "state/table_state.h"

#include <QLabel>

#include <cmath>

namespace drovash {
namespace {

constexpr double Points = 12;
constexpr int FirstTop = 40;
constexpr int RowStep = 32;
constexpr int ValueLeft = 128;

const std::array<QString, PlayerCardRows> Titles{
    QStringLiteral("玩家昵称"), QStringLiteral("性    别"), QStringLiteral("所 在 地"),
    QStringLiteral("积    分"), QStringLiteral("信 用 度"), QStringLiteral("登录次数"),
    QStringLiteral("掉线次数"), QStringLiteral("胜场次数"), QStringLiteral("败场次数")};

// The opponents' cards sit this far down the table; the local player's lower.
constexpr double OpponentTop = 0.11;
constexpr double LocalTop = 0.42;
constexpr double LocalTopSmall = 0.30;

} // namespace

Information::Information(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("Information"), pictures, "information", QSize(220, 330), owner) {
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    PassingView = true;
    for (int i = 0; i < PlayerCardRows; ++i) {
        // Rows step 32 down from 40, so row 8 sits at 296, inside the 330-high window.
        const int top = FirstTop + RowStep * i;
        QLabel *title =
            PanelLabel(QStringLiteral("Title(%1)").arg(i), this, {i == 0 ? 22 : 24, top}, Points);
        title->setText(Titles[static_cast<std::size_t>(i)]);
        title->adjustSize();
        Inf[static_cast<std::size_t>(i)] =
            PanelLabel(QStringLiteral("Inf(%1)").arg(i), this, {ValueLeft, top}, Points);
    }
}

void Information::Fill(const PlayerProfile &profile) {
    const std::array<QString, PlayerCardRows> values = PlayerCardValues(profile);
    for (std::size_t i = 0; i < Inf.size(); ++i) {
        Inf[i]->setText(values[i]);
        Inf[i]->adjustSize();
    }
}

std::array<QString, PlayerCardRows> PlayerCardValues(const PlayerProfile &profile) {
    // Male is a number: any non-zero value reads 男, and zero reads 女.
    return {profile.NickName,
            profile.Male != 0 ? QStringLiteral("男") : QStringLiteral("女"),
            profile.HomePlace,
            QString::number(profile.Points),
            QString::number(profile.Credit),
            QString::number(profile.Logins),
            QString::number(profile.Drops),
            QString::number(profile.Wins),
            QString::number(profile.Losses)};
}

QPoint PlayerCardPlace(int index, const QRect &tableWindow, QPoint surface, bool smallScreen) {
    const int left = tableWindow.left() + surface.x();
    const int top = tableWindow.top() + surface.y();
    const double height = tableWindow.height();
    const auto down = [&](double share) {
        // A share of the window height is rounded to the nearest pixel: at height 600, 0.11 gives
        // 66 and 0.42 gives 252 below the top.
        return top + static_cast<int>(std::lround(share * height));
    };
    switch (index) {
    case 1:
        return {left, down(OpponentTop)};
    case 2:
        // The card goes two thirds across the window: with a 900-wide window it starts 600 to the
        // right of the surface's left edge.
        return {left + 2 * tableWindow.width() / 3, down(OpponentTop)};
    default:
        // Index 0, and any index other than 1 or 2, takes the local place; smallScreen raises it
        // to 0.30 of the height.
        return {left, down(smallScreen ? LocalTopSmall : LocalTop)};
    }
}

QPoint PlaceClearOf(QPoint place, QSize size, const QRect &keepClear) {
    // The point is returned unchanged when the rectangles do not overlap; otherwise only y
    // changes, to one pixel past keepClear's bottom edge, whatever the card's height.
    if (!QRect(place, size).intersects(keepClear))
        return place;
    return {place.x(), keepClear.bottom() + 1};
}

} // namespace drovash
