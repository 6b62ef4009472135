/*
 * Paints the aids' plaques into pixmaps sized in device pixels at the given ratio. PaintPill
 * clears to transparent, insets the body by one pixel, draws it through DrawPillBody with radius
 * height / 2.5 and a 1.5 rim, and centres a bold caption. Example: 60×20 at ratio 2 gives a 120×40
 * pixmap, a 58×18 body, radius 7.2 and an 11-pixel font (18 × 0.62, at least 8).
 */
#include "aids/aid_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drovash {

void DrawPillBody(QPainter &painter, const QRectF &body, const PillColours &colours, qreal radius,
                  qreal rim) {
    // The gradient runs down the body, from the top colour to the bottom one.
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.setPen(QPen(colours.rim, rim));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);
}

QPixmap PaintPill(QSize size, qreal ratio, const PillColours &colours, const QString &caption) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(QPointF(), QSizeF(size)).adjusted(1, 1, -1, -1);
    DrawPillBody(painter, body, colours, body.height() / 2.5, 1.5);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, static_cast<int>(body.height() * 0.62)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colours.caption);
    painter.drawText(body, Qt::AlignCenter, caption);
    return pixmap;
}

} // namespace drovash
