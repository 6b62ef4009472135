#include "webengine/pane_host.h"

#include "web/uncovered_region.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace drovash {
namespace {

// The view's window of its own. It is made without asking for its native
// id, which would make every widget beside it and on the table surface a
// window of its own too.
class PaneWindow final : public QWidget {
public:
    explicit PaneWindow(QWidget *host) : QWidget(host, Qt::Window | Qt::FramelessWindowHint) {}
    using QWidget::create;
};

void Fill(QWidget &parent, QWidget &child) {
    auto *layout = new QVBoxLayout(&parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&child);
}

} // namespace

PaneDrawing PaneDrawingFor(QStringView platformName) {
    return platformName == u"xcb" ? PaneDrawing::OwnWindow : PaneDrawing::PlainChild;
}

PaneHost::PaneHost(QWidget &surface, QWidget *view, PaneDrawing drawing) : QWidget(&surface) {
    hide();
    if (drawing == PaneDrawing::OwnWindow) {
        holder_ = new PaneWindow(this);
    } else {
        holder_ = new QWidget(this);
        Fill(*this, *holder_);
    }
    Fill(*holder_, *view);
}

// The container would take the holder's window with it and leave the holder
// without one: the holder goes first.
PaneHost::~PaneHost() {
    delete holder_;
}

QWindow *PaneHost::ownWindow() const {
    return container_ ? holder_->windowHandle() : nullptr;
}

// The window is made at the first show, when the page is in: the engine's
// view then already holds its OpenGL picture, and the window is made for
// OpenGL from the start rather than made again under the container.
void PaneHost::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!container_ && holder_->isWindow())
        Embed();
    Cut();
}

void PaneHost::Embed() {
    static_cast<PaneWindow *>(holder_)->create();
    container_ = QWidget::createWindowContainer(holder_->windowHandle(), this);
    container_->setGeometry(rect());
    container_->show();
    holder_->show();
    // Every change of the table's pieces (shown, hidden, moved, raised) comes
    // with a repaint of the table window.
    window()->installEventFilter(this);
}

void PaneHost::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (container_)
        container_->setGeometry(rect());
}

bool PaneHost::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::UpdateRequest && isVisible())
        Cut();
    return QWidget::eventFilter(watched, event);
}

void PaneHost::Cut() {
    QWindow *window = ownWindow();
    if (!window)
        return;
    QRegion outline = UncoveredRegion(*this);
    // A window with an empty outline would show whole.
    if (outline.isEmpty())
        outline = QRect(0, 0, 1, 1);
    if (outline == QRegion(rect()))
        outline = {};
    if (window->mask() != outline)
        window->setMask(outline);
}

} // namespace drovash
