/*
 * Builds the illegal-play notice, 180 by 64, with a clickable label near its right edge.
 */
#include "panels/chu_pai.h"

#include "display/picture_box.h"
#include "display/picture_cache.h"

namespace drovash {

ChuPai::ChuPai(PictureCache &pictures, QWidget *owner)
    : SkinWindow(QStringLiteral("ChuPai"), pictures, "chupai", QSize(180, 64), owner) {
    setWindowTitle(QStringLiteral("出牌非法"));
    Label1 = new PictureBox(QStringLiteral("Label1"), this);
    Label1->setGeometry(136, 0, 41, 17);
    Label1->show();
    // A click only hides the window, so it can be shown again unchanged.
    QObject::connect(Label1, &PictureBox::clicked, this, [this] { hide(); });
}

} // namespace drovash
