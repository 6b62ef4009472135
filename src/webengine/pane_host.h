#pragma once
// The place of one web pane on the table surface, holding the pane's view.
// The engine draws its pages with OpenGL, and a table window with such a
// view among its widgets is composed through OpenGL whole at every repaint
// (each video frame, on software GL a full pass over the window). On X11 the
// view lives in a window of its own inside the table window instead, and only
// that window is composed with OpenGL. That window takes the outline of what
// the place shows (web/uncovered_region), so the table's pieces stacked in
// front of the pane stay in sight as they would over a plain child.

#include <QStringView>
#include <QWidget>

class QWindow;

namespace drovash {

enum class PaneDrawing {
    OwnWindow,  // a window of its own, cut to the outline of what the place shows
    PlainChild, // drawn with the table window
};

// A window of its own where the desktop cuts a child window to an outline
// (X11). Elsewhere the pieces in front of the pane would fall behind it
// (Wayland), or nothing is composed at all (offscreen).
PaneDrawing PaneDrawingFor(QStringView platformName);

class PaneHost final : public QWidget {
public:
    // `view` becomes the host's; it shows only with the host.
    PaneHost(QWidget &surface, QWidget *view, PaneDrawing drawing);
    ~PaneHost() override;

    // The window the view is drawn in, once the host was first shown; null
    // for a plain child.
    QWindow *ownWindow() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Embed();
    void Cut();

    QWidget *holder_ = nullptr;    // holds the view: a window of its own, or a plain child
    QWidget *container_ = nullptr; // places the holder's window in the table window
};

} // namespace drovash
