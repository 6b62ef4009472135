#pragma once
// A click where a control shows, delivered to its top-level window the way
// the window system delivers it: Qt then routes it to whatever widget is on
// top at that point, so a control covered by another never gets it.

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace drovash::testing {

inline void ClickInWindow(QWidget *control, Qt::MouseButton button = Qt::LeftButton) {
    QWidget *window = control->window();
    const QPoint at = control->mapTo(window, control->rect().center());
    QTest::mouseClick(window->windowHandle(), button, {}, at);
}

} // namespace drovash::testing
