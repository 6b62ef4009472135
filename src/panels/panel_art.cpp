/*
 * Paints a panel of any size into a transparent pixmap: a wooden rounded rim, an inset parchment
 * body with a faint gold line inside it, and, when a title is given, a gold ribbon centred near
 * the top. Vertical builds the evenly spaced top-to-bottom gradients that these layers use, and
 * PaintRibbon sizes the ribbon to the width of the title.
 */
#include "panels/panel_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <initializer_list>

namespace drovash {
namespace {

const QColor WoodLight(0x8a5a32), WoodMid(0x6b3f1f), WoodDark(0x3e220f);
const QColor GoldLight(0xffe9a8), GoldMid(0xe2b84a), GoldDark(0xa9791c);
const QColor ParchmentLight(0xfbf4e2), ParchmentDark(0xefe1bd);
const QColor RibbonInk(0x4a2608);

constexpr qreal Corner = 8;
constexpr qreal Inset = 4;
constexpr qreal RibbonHeight = 20;
constexpr qreal RibbonTop = 5;

QLinearGradient Vertical(const QRectF &box, std::initializer_list<QColor> colours) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    // Stops are spread evenly from 0 to 1, so three colours land at 0, 0.5 and 1; the max keeps a
    // single colour from dividing by zero and places it at 0.
    const qreal last = static_cast<qreal>(std::max<std::size_t>(colours.size() - 1, 1));
    qreal at = 0;
    for (const QColor &colour : colours)
        gradient.setColorAt(at++ / last, colour);
    return gradient;
}

void PaintRibbon(QPainter &painter, qreal centreX, const QString &title) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(13);
    font.setBold(true);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(title);
    const qreal h = RibbonHeight;
    // The body is the text width plus one ribbon height on each side: a 52-pixel title gives a
    // 92-pixel body that starts 46 left of the centre.
    const QRectF body(centreX - textWidth / 2 - h, RibbonTop, textWidth + 2 * h, h);
    // The tails folded behind the ends.
    for (const qreal side : {-1.0, 1.0}) {
        const qreal end = side < 0 ? body.left() : body.right();
        // The tails are drawn before the body, which covers the place where they meet; each tail
        // reaches half a height outward, sits a little lower than the body, and has a notch 0.2 of
        // a height out.
        const QPolygonF tail{{end + side * h * 0.5, body.top() + h * 0.15},
                             {end, body.top() + h * 0.15},
                             {end, body.bottom() + h * 0.05},
                             {end + side * h * 0.5, body.bottom() + h * 0.05},
                             {end + side * h * 0.2, body.center().y() + h * 0.1}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(GoldDark);
        painter.drawPolygon(tail);
    }
    painter.setBrush(Vertical(body, {GoldLight, GoldMid, GoldDark}));
    painter.setPen(QPen(GoldDark.darker(140), 0.8));
    painter.drawRoundedRect(body, h * 0.25, h * 0.25);
    painter.setFont(font);
    painter.setPen(RibbonInk);
    painter.drawText(body, Qt::AlignCenter, title);
}

} // namespace

QPixmap PaintPanel(QSize size, qreal ratio, const QString &title) {
    // The pixmap holds size times ratio device pixels while painting stays in logical units; at
    // ratio 2, a 220 by 330 panel is 440 by 660 pixels.
    QPixmap panel(size * ratio);
    panel.setDevicePixelRatio(ratio);
    // The transparent fill is what leaves the corners outside the rounded rim clear.
    panel.fill(Qt::transparent);
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, size.width(), size.height());
    painter.setPen(QPen(WoodDark.darker(160), 1));
    painter.setBrush(Vertical(whole, {WoodLight, WoodMid, WoodDark}));
    // The rectangle is inset by half a pixel so the 1-pixel pen falls wholly inside the pixmap.
    painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), Corner, Corner);
    const QRectF body = whole.adjusted(Inset, Inset, -Inset, -Inset);
    painter.setPen(QPen(GoldDark, 1));
    painter.setBrush(Vertical(body, {ParchmentLight, ParchmentDark}));
    painter.drawRoundedRect(body, Corner * 0.7, Corner * 0.7);
    QColor line = GoldMid;
    line.setAlpha(110);
    painter.setPen(QPen(line, 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(2.5, 2.5, -2.5, -2.5), Corner * 0.6, Corner * 0.6);
    if (!title.isEmpty())
        PaintRibbon(painter, whole.center().x(), title);
    return panel;
}

} // namespace drovash
