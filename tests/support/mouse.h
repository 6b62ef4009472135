#pragma once
// The pointer resting on a shown widget, delivered the way the window system
// delivers it: through QApplication, so an event a widget leaves unaccepted
// travels on to its parents. A click uses QTest::mouseClick, which goes the
// same way.

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace drovash::testing {

inline void MouseMoveOver(QWidget *widget, QPoint at = {}) {
    const QPoint local = at.isNull() ? widget->rect().center() : at;
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &move);
}

// A click where the control stands, delivered to its window as the window system delivers it:
// whatever covers the control at that place takes the click.
inline void ClickWhereItStands(QWidget *control, Qt::MouseButton button = Qt::LeftButton) {
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), button, {}, at);
}

} // namespace drovash::testing
