#pragma once
// A side window drawn by its skin on the table window `owner`: exactly the
// skin's size, and optionally dragged by a left press anywhere on its own
// surface, inside the table.

#include "display/table_windows.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

class QLabel;
class QListWidget;

namespace drovash {

class PictureCache;

class SkinWindow : public QWidget {
public:
    // The skin is decoded when the window is first drawn: most side windows
    // never show in a table's life, and start-up does not wait for them.
    SkinWindow(const QString &name, PictureCache &pictures, const char *skin, QSize size,
               QWidget *owner);

    bool Draggable = false;
    // A look at something already over (the last hand's scores, a player's
    // card): it closes, rather than moves, when it stands in the player's way.
    bool PassingView = false;
    // Esc closes it and hands the keyboard back to the table; a notice that
    // waits for its answer keeps it.
    bool EscCloses = true;

protected:
    // The window takes the outline of its skin before it first shows.
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    PictureCache &pictures_;
    const char *skin_;
    WindowDrag drag_;
    QSize shapedFor_; // the size the window's outline was cut for
};

// The outline of a skin drawn over a window of `size`: the pixels the skin
// covers at least half; its clear rounded corners stay outside. A window
// cut to it shows no corners of its own, with or without a compositor.
QRegion SkinShape(const QPixmap &skin, QSize size);

// The panels' bold song-style face at a point size.
QFont PanelFont(double points);
// A plain-text label: its text may come from the network.
QLabel *PanelLabel(const QString &name, QWidget *parent, QPoint at, double points);
// Gives a panel label new text and the size to show all of it: a label's
// size is fixed at its window's first showing otherwise.
void SetPanelText(QLabel &label, const QString &text);
// A list with a transparent ground over the skin's inset, scrolled row by row.
QListWidget *PanelList(const QString &name, QWidget *parent, QRect place, double points);

// Where a panel of `size` sits centred on the table window.
QPoint CentredPlace(const QRect &tableWindow, QSize size);
// Centres the panel on the table window, shows it and brings it to the front.
void ShowCentred(QWidget &panel, const QWidget &tableWindow);

} // namespace drovash
