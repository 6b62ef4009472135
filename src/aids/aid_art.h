#pragma once
// The aids' small pictures, painted once in the colours of the table's own
// buttons (tools/art/palette.py) at the screen's pixel ratio.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace drovash {

struct PillColours {
    QColor top;
    QColor bottom;
    QColor caption;
    QColor rim;
};

// The gold face of the table buttons, the red of an alert, and the violet of
// the wild badge, which stands apart from all four suit colours of either
// deck on a white card.
inline const PillColours GoldFace{QColor(0xf6c34a), QColor(0xd9861a), QColor(0x4a2608),
                                  QColor(0x9a5a0c)};
inline const PillColours RedFace{QColor(0xff6f5e), QColor(0xc51f1f), QColor(0xffffff),
                                 QColor(0x7e1010)};
inline const PillColours VioletFace{QColor(0xb07ae0), QColor(0x6c2fa8), QColor(0xffffff),
                                    QColor(0x3f1866)};

// The rounded, top-to-bottom shaded body of a plaque or badge, rimmed.
void DrawPillBody(QPainter &painter, const QRectF &body, const PillColours &colours, qreal radius,
                  qreal rim);
// A rounded plaque of `size` logical pixels with a one-line caption.
QPixmap PaintPill(QSize size, qreal ratio, const PillColours &colours, const QString &caption);

} // namespace drovash
