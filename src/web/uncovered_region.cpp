/*
 * Computes a child widget's visible part by walking up its parents to its window, clipping to each
 * parent and subtracting every visible later sibling's outline.
 */
#include "web/uncovered_region.h"

#include <QWidget>

namespace drovash {
namespace {

QRegion Outline(const QWidget &piece) {
    const QRegion mask = piece.mask();
    // An unmasked piece covers its whole rectangle.
    return mask.isEmpty() ? QRegion(piece.rect()) : mask;
}

} // namespace

QRegion UncoveredRegion(const QWidget &widget) {
    QRegion shown(widget.rect());
    for (const QWidget *level = &widget; !level->isWindow() && level->parentWidget();
         level = level->parentWidget()) {
        const QWidget &parent = *level->parentWidget();
        // Each level's pieces are moved into the widget's own coordinates by this offset.
        const QPoint origin = widget.mapTo(&parent, QPoint());
        shown &= parent.rect().translated(-origin);
        const QObjectList &order = parent.children(); // back to front
        for (qsizetype i = order.indexOf(level) + 1; i < order.size() && !shown.isEmpty(); ++i) {
            const auto *piece = qobject_cast<const QWidget *>(order[i]);
            if (piece && !piece->isWindow() && piece->isVisible())
                shown -= Outline(*piece).translated(piece->pos() - origin);
        }
    }
    return shown;
}

} // namespace drovash
