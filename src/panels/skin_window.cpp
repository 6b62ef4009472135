/*
 * Side windows drawn by a skin picture taken from the shared picture cache, plus helpers that
 * build panel labels, lists and the panel font and centre a panel on the table window. The skin is
 * fetched at each paint, and at the first showing for each size, when the window is cut to the
 * skin's opaque pixels. A left press, move and release feed the drag helper in turn when Draggable
 * is set, and Esc hides the window when EscCloses is set.
 */
#include "panels/skin_window.h"

#include "display/picture_cache.h"

#include <QBitmap>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace drovash {

// Frameless, since the skin draws the whole window, and hidden until a caller shows it.
SkinWindow::SkinWindow(const QString &name, PictureCache &pictures, const char *skin, QSize size,
                       QWidget *owner)
    : QWidget(owner, Qt::FramelessWindowHint), pictures_(pictures), skin_(skin) {
    setObjectName(name);
    setFixedSize(size); // the skin's own size
    hide();
}

void SkinWindow::showEvent(QShowEvent *event) {
    // Cut once per size: the skin never changes, and most windows keep one size.
    if (shapedFor_ != size()) {
        shapedFor_ = size();
        const QPixmap &skin = pictures_.Skin(skin_);
        // Without a skin the window stays rectangular, and since shapedFor_ is already set, later
        // showings at this size do not try again.
        if (!skin.isNull())
            setMask(SkinShape(skin, size()));
    }
    QWidget::showEvent(event);
}

void SkinWindow::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    const QPixmap &skin = pictures_.Skin(skin_);
    // The skin is stretched over the whole rectangle, the same way SkinShape cuts it; without a
    // skin the palette's window colour fills it.
    if (skin.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(rect(), skin);
}

void SkinWindow::mousePressEvent(QMouseEvent *event) {
    // Any other press goes to QWidget as usual.
    if (!Draggable || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    drag_.Press(event->position().toPoint());
}

void SkinWindow::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        drag_.Follow(*this, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void SkinWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Escape || !EscCloses)
        return QWidget::keyPressEvent(event);
    hide();
    // Activating the owner's top-level window hands the keyboard back to the table.
    if (QWidget *owner = parentWidget())
        owner->window()->activateWindow();
}

void SkinWindow::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        drag_.Release();
    QWidget::mouseReleaseEvent(event);
}

QRegion SkinShape(const QPixmap &skin, QSize size) {
    // The skin is drawn stretched over the window, a sharp twin included.
    QImage drawn = skin.toImage()
                       .convertToFormat(QImage::Format_ARGB32)
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The image is exactly `size` pixels, so a ratio of 1 keeps the mask in the window's own
    // coordinates.
    drawn.setDevicePixelRatio(1);
    return QRegion(QBitmap::fromImage(drawn.createAlphaMask(Qt::ThresholdAlphaDither)));
}

QFont PanelFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QLabel *PanelLabel(const QString &name, QWidget *parent, QPoint at, double points) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(PanelFont(points));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(at);
    return label;
}

void SetPanelText(QLabel &label, const QString &text) {
    label.setText(text);
    label.adjustSize();
}

QListWidget *PanelList(const QString &name, QWidget *parent, QRect place, double points) {
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(PanelFont(points));
    list->setFrameShape(QFrame::NoFrame);
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setGeometry(place);
    return list;
}

QPoint CentredPlace(const QRect &tableWindow, QSize size) {
    // Example: a table at (100, 50) sized 800×600 and a 300×200 panel give (350, 250); a panel
    // larger than the table overhangs it on both sides.
    return {tableWindow.left() + (tableWindow.width() - size.width()) / 2,
            tableWindow.top() + (tableWindow.height() - size.height()) / 2};
}

void ShowCentred(QWidget &panel, const QWidget &tableWindow) {
    panel.move(CentredPlace(TableRectFor(panel, tableWindow), panel.size()));
    ShowOnTable(panel);
}

} // namespace drovash
