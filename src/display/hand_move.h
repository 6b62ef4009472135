#pragma once
// Moves a window with the pointer from a press on one of its controls, for
// desktops that will not move it themselves: the window follows the pointer
// while the left button stays down, keeping the point that was pressed under
// it.

#include <QObject>
#include <QPoint>

class QWidget;

namespace drovash {

class HandMove : public QObject {
public:
    // `handle` is the control that is pressed; `window` the one that moves.
    HandMove(QWidget &handle, QWidget &window);

    // The press on the handle that is under way moves the window by hand.
    void Begin();
    bool Moving() const { return moving_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    QPoint grip_; // the pressed point, from the window's top left
    bool pressed_ = false;
    bool moving_ = false;
};

} // namespace drovash
