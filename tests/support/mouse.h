#pragma once
// The pointer resting on a shown widget, delivered the way the window system
// delivers it: through QApplication, so an event a widget leaves unaccepted
// travels on to its parents. A click uses QTest::mouseClick, which goes the
// same way.

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace drovash::testing {

inline void MouseMoveOver(QWidget *widget, QPoint at = {}) {
    const QPoint local = at.isNull() ? widget->rect().center() : at;
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &move);
}

} // namespace drovash::testing
