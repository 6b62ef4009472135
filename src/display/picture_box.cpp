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

void PictureBox::mousePressEvent(QMouseEvent *event) {
    Q_EMIT clicked(event->button());
    QLabel::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event) {
    Q_EMIT mouseMoved();
    QLabel::mouseMoveEvent(event);
}

} // namespace drovash
