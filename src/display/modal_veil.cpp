#include "display/modal_veil.h"

#include <QEvent>

namespace drovash {

ModalVeil::ModalVeil(QWidget &above) : QWidget(above.parentWidget()), above_(above) {
    setObjectName(above.objectName() + QStringLiteral("Veil"));
    hide();
    // The sheet goes with the window it stands under.
    above_.installEventFilter(this);
}

void ModalVeil::Cover() {
    if (!parentWidget())
        return; // a window of its own: its desktop keeps it in front
    setGeometry(parentWidget()->rect());
    show();
    raise();
    above_.raise();
    above_.setFocus(Qt::PopupFocusReason);
}

bool ModalVeil::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (Pressed)
            Pressed();
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool ModalVeil::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &above_ && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

} // namespace drovash
