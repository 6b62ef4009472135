#pragma once
// The pointer resting on a shown widget, delivered the way the window system
// delivers it: through QApplication, so an event a widget leaves unaccepted
// travels on to its parents. A click uses QTest::mouseClick, which goes the
// same way.

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace drovash::testing {

inline void MouseMoveOver(QWidget *widget, QPoint at = {}) {
    const QPoint local = at.isNull() ? widget->rect().center() : at;
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &move);
}

// What a press at point `at` of the table window `table` lands on: the
// side window drawn on the table whose shape holds the point, else the
// table's surface or title bar there (the table's own child under it), else
// the table window itself.
inline QWidget *WindowAt(QPoint at, QWidget *table) {
    QWidget *hit = table->childAt(at);
    while (hit && hit->parentWidget() != table)
        hit = hit->parentWidget();
    return hit ? hit : table;
}

// A left click at point `at` of the table window, delivered to the window,
// which hands it to whatever is on top there.
inline void ClickOnTable(QPoint at, QWidget *table) {
    QTest::mouseClick(table->windowHandle(), Qt::LeftButton, {}, at);
}

// A click where the pointer lands on the control's window at the control's
// place: the window hands it to whatever is on top there, as a desktop
// would, so a control covered by another never gets it.
inline void ClickAt(QWidget *control, Qt::MouseButton button = Qt::LeftButton, QPoint at = {}) {
    QWidget *window = control->window();
    const QPoint local = at.isNull() ? control->rect().center() : at;
    QTest::mouseClick(window->windowHandle(), button, {}, control->mapTo(window, local));
}

// A press at the first point of `path` on `window`, moves with the button
// held through the others, and the release at the last.
inline void DragAcross(QWidget *window, const std::vector<QPoint> &path) {
    if (path.empty())
        return;
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, path.front());
    for (const QPoint &point : path)
        QTest::mouseMove(handle, point);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, path.back());
}

} // namespace drovash::testing
