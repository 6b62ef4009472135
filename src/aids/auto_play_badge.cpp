/*
 * Keeps the auto-play badge on the table's picture area. Show hides it whenever the aid is off or
 * play is manual. Place sizes it from the layout units and repaints its red pill at the given
 * pixel ratio, so the badge has no face until Place has run.
 */
#include "aids/auto_play_badge.h"

#include "aids/aid_art.h"
#include "display/main_form.h"
#include "display/picture_box.h"

namespace drovash {
namespace {

// Between the local player's picture and the name labels.
constexpr QRectF BadgePlace{99, 668, 78, 28};

} // namespace

AutoPlayBadge::AutoPlayBadge(MainForm &form, bool on) : on_(on) {
    imgAutoPlay = new PictureBox(QStringLiteral("imgAutoPlay"), form.Pic1);
    imgAutoPlay->setCursor(Qt::PointingHandCursor);
    imgAutoPlay->setToolTip(QStringLiteral("点击取消托管"));
}

void AutoPlayBadge::Show(bool autoPlay) {
    if (!on_ || !autoPlay) {
        imgAutoPlay->hide();
        return;
    }
    imgAutoPlay->show();
    // Raising it keeps the badge above any sibling made later on the same picture area.
    imgAutoPlay->raise();
}

void AutoPlayBadge::Place(Units units, qreal ratio) {
    imgAutoPlay->setGeometry(Scaled(BadgePlace, units));
    imgAutoPlay->SetPicture(
        PaintPill(imgAutoPlay->size(), ratio, RedFace, QStringLiteral("托管中")));
}

} // namespace drovash
