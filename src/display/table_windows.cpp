/*
 * Maps rectangles between a side window and its table window, and drags side windows with the
 * pointer, keeping one drawn on the table inside its parent.
 */
#include "display/table_windows.h"

#include <QWidget>

#include <algorithm>

namespace drovash {

QRect TableRectFor(const QWidget &side, const QWidget &table) {
    const QWidget *window = table.window();
    // A top-level side window gets the table window's screen geometry; any other gets its rect
    // from 0,0.
    return side.isWindow() ? window->geometry() : window->rect();
}

QRect InTableWindow(const QWidget &widget) {
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

void ShowOnTable(QWidget &side) {
    side.show();
    side.raise();
}

void WindowDrag::Press(QPoint inside) {
    grip_ = inside;
    held_ = true;
}

void WindowDrag::Follow(QWidget &window, QPoint inside) {
    if (!held_)
        return;
    // The grip was taken in the window's own coordinates, so adding the pointer's offset from it
    // moves the window by exactly the pointer's travel.
    QPoint place = window.pos() + inside - grip_;
    if (!window.isWindow() && window.parentWidget())
        place = KeptInside(place, window.size(), window.parentWidget()->rect());
    window.move(place);
}

QPoint KeptInside(QPoint place, QSize size, const QRect &bounds) {
    // QRect's right is left + width - 1, hence the + 1. The min applies before the max, so a
    // window larger than bounds is pinned to the left or top edge. Example: bounds 0..1023 and
    // width 300 allow x 0..724.
    return {std::max(bounds.left(), std::min(place.x(), bounds.right() + 1 - size.width())),
            std::max(bounds.top(), std::min(place.y(), bounds.bottom() + 1 - size.height()))};
}

} // namespace drovash
