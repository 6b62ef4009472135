#include "display/picture_box.h"

#include <QMouseEvent>

namespace drovash {

PictureBox::PictureBox(const QString &name, QWidget *parent) : QLabel(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
    setScaledContents(true);
    hide();
}

void PictureBox::SetPicture(const QPixmap &picture) {
    if (!picture.isNull())
        setPixmap(picture);
}

// A picture control takes its own mouse events: handed on, they would reach
// the table surface under it as well, which hides panels, plays the raised
// cards on a right click and resets every hover face.
void PictureBox::mousePressEvent(QMouseEvent *event) {
    event->accept();
    Q_EMIT clicked(event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    Q_EMIT mouseMoved();
    if (event->buttons() & Qt::LeftButton)
        Q_EMIT dragged(mapToParent(event->position().toPoint()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    Q_EMIT released(event->button(), rect().contains(event->position().toPoint()));
}

} // namespace drovash
