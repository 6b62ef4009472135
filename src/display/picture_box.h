#pragma once
// A picture control of the table: an image that can be stretched, clicked
// and hovered. Buttons, cards, fans and marks are all picture boxes.

#include <QAccessible>
#include <QLabel>

#include <functional>

namespace drovash {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(const QString &name, QWidget *parent = nullptr);

    // Shows a picture; a null picture leaves the current one (a missing
    // resource never blanks a control).
    void SetPicture(const QPixmap &picture);
    void SetStretch(bool stretch) { setScaledContents(stretch); }
    void BringToFront() { raise(); }

    // What a screen reader hears: the control's role and its name now (a
    // card's face and whether it is raised, a clock's seconds), asked each
    // time it reads. Without a name the control reads as a bare picture.
    QAccessible::Role AccessibleRole = QAccessible::Graphic;
    std::function<QString()> AccessibleText;
    void SetAccessible(QAccessible::Role role, std::function<QString()> text) {
        AccessibleRole = role;
        AccessibleText = std::move(text);
    }

Q_SIGNALS:
    void clicked(Qt::MouseButton button);
    void mouseMoved();
    // The pointer moved with the left button held, at `at` in the parent's
    // coordinates (a press keeps the pointer's events on the pressed control).
    void dragged(QPoint at);
    // The button let go; `over` when the pointer is still on the control
    // (a press keeps the pointer's events while it is held).
    void released(Qt::MouseButton button, bool over);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace drovash
