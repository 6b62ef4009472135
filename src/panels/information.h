#pragma once
// The player card: one player's public profile, shown while the pointer rests
// on that player's avatar.

#include "panels/skin_window.h"

#include <array>

class QLabel;

namespace drovash {

class PictureCache;
struct PlayerProfile;

inline constexpr int PlayerCardRows = 9;

class Information : public SkinWindow {
public:
    explicit Information(PictureCache &pictures, QWidget *owner = nullptr);

    // Nick name, gender, location, points, credit, logins, drops, wins, losses.
    std::array<QLabel *, PlayerCardRows> Inf{};

    void Fill(const PlayerProfile &profile);
};

// The values of the card's rows for a profile.
std::array<QString, PlayerCardRows> PlayerCardValues(const PlayerProfile &profile);

// Where the card of view `index` goes: beside the left and right players near
// the top of the table, above the local player's place. `tableWindow` is the
// table window on the screen, `surface` the table surface inside it.
QPoint PlayerCardPlace(int index, const QRect &tableWindow, QPoint surface, bool smallScreen);
// A card of `size` at `place` moved down just below `keepClear` when it
// would cover any of it: an opponent's card stays off that player's video
// frame, whose bar of buttons the pointer is on its way to.
QPoint PlaceClearOf(QPoint place, QSize size, const QRect &keepClear);

} // namespace drovash
