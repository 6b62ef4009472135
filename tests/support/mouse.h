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

// The window a press at screen point `at` lands on: a shown side window
// whose shape holds the point, since the side windows stand above the table
// window `table`; else the table window where it covers the point.
inline QWidget *WindowAt(QPoint at, QWidget *table) {
    const auto holds = [at](QWidget *window) {
        if (!window->isVisible() || !window->geometry().contains(at))
            return false;
        const QRegion shape = window->mask();
        return shape.isEmpty() || shape.contains(window->mapFromGlobal(at));
    };
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != table && holds(window))
            return window;
    return holds(table) ? table : nullptr;
}

// A left click at screen point `at`, delivered to the window it lands on,
// which hands it to its control under the pointer.
inline void ClickOnScreen(QPoint at, QWidget *table) {
    QWidget *window = WindowAt(at, table);
    if (!window || !window->windowHandle())
        return;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->windowHandle()->mapFromGlobal(at));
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
