/*
 * Filters the handle's mouse events: a press records where it grips the window, Begin turns a
 * pending left press into a move, and each later move places the window at the pointer less that
 * grip until the left button is released. The filter is the handle's child, so it lives as long as
 * the handle.
 */
#include "display/hand_move.h"

#include <QMouseEvent>
#include <QWidget>

namespace drovash {

HandMove::HandMove(QWidget &handle, QWidget &window) : QObject(&handle), window_(window) {
    handle.installEventFilter(this);
}

void HandMove::Begin() {
    moving_ = pressed_;
}

// The filter sees the press before the handle's own handler asks for a move.
bool HandMove::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Every press clears any move and notes whether the left button did it; Begin copies that
        // note, so a right press never moves the window.
        pressed_ = mouse->button() == Qt::LeftButton;
        moving_ = false;
        grip_ = mouse->globalPosition().toPoint() - window_.pos();
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (moving_ && (mouse->buttons() & Qt::LeftButton))
            window_.move(mouse->globalPosition().toPoint() - grip_);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            pressed_ = moving_ = false;
        break;
    default:
        break;
    }
    // Events are passed on, so the handle still gets its own presses and moves.
    return QObject::eventFilter(watched, event);
}

} // namespace drovash
