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

// A click at the control's place, given to its window: the window hands it
// to whatever stands there and takes the mouse, as a real click goes.
inline void ClickThroughWindow(QWidget *control, Qt::MouseButton button = Qt::LeftButton) {
    QWidget *top = control->window();
    QTest::mouseClick(top->windowHandle(), button, {},
                      control->mapTo(top, control->rect().center()));
}

} // namespace drovash::testing
