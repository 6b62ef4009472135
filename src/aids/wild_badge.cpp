/*
 * Turns ranks into face text and paints the wild badge. WildStandsForText uses FaceName to choose
 * the badge's optional second line, and WithWildBadge paints one line or two onto a copy of the
 * given face.
 */
#include "aids/wild_badge.h"

#include "aids/aid_art.h"

#include <QFont>
#include <QPainter>

namespace drovash {

// Two rank constants share the face "3". Ranks from kLowestRank to 10 print as their number, and
// any other rank gives an empty string.
QString FaceName(int rank) {
    switch (rank) {
    case kRankBelowFour:
    case kRankThree:
        return QStringLiteral("3");
    case kRankJack:
        return QStringLiteral("J");
    case kRankQueen:
        return QStringLiteral("Q");
    case kRankKing:
        return QStringLiteral("K");
    case kRankAce:
        return QStringLiteral("A");
    case kRankTwo:
        return QStringLiteral("2");
    default:
        return rank >= kLowestRank && rank <= 10 ? QString::number(rank) : QString();
    }
}

QString WildStandsForText(CardCode code, int standsFor) {
    // A wild card that was not played, or that was played as its own rank, gets a one-line badge.
    if (!IsWild(code) || standsFor == 0 || standsFor == Rank(code))
        return {};
    return FaceName(standsFor);
}

QPixmap WithWildBadge(const QPixmap &face, const QString &standsFor) {
    // Painting goes onto a copy, so the plain face given in stays as it was.
    QPixmap badged = face.copy();
    // Setting the face's pixel ratio keeps the painting below in the face's logical units.
    badged.setDevicePixelRatio(face.devicePixelRatio());
    const QSizeF card = face.deviceIndependentSize();
    // Inside the 22% strip a hand row leaves of each card, below its index.
    const qreal width = card.width() * 0.2;
    const qreal line = width;
    // On a 100 by 140 card the badge starts at (1.2, 56) and is 20 wide. It is 20 tall with one
    // line and 40 tall with two.
    const QRectF badge(card.width() * 0.012, card.height() * 0.4, width,
                       standsFor.isEmpty() ? line : 2 * line);
    QPainter painter(&badged);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPillBody(painter, badge, VioletFace, width / 3, std::max(1.0, width / 14));
    QFont font = painter.font();
    font.setBold(true);
    // Each line's text is 72% of the line height, never below 6 pixels.
    font.setPixelSize(std::max(6, static_cast<int>(line * 0.72)));
    painter.setFont(font);
    painter.setPen(VioletFace.caption);
    painter.drawText(QRectF(badge.topLeft(), QSizeF(width, line)), Qt::AlignCenter,
                     QStringLiteral("赖"));
    if (!standsFor.isEmpty()) {
        painter.setPen(QColor(0xffe9a8));
        painter.drawText(QRectF(badge.left(), badge.top() + line, width, line), Qt::AlignCenter,
                         standsFor);
    }
    return badged;
}

} // namespace drovash
