#pragma once
// The table's side windows, boards and bubbles are widgets drawn on the table
// window, placed in its coordinates: a desktop that places top-level windows
// where it likes (Wayland) then still shows them where the table puts them.

#include <QPoint>
#include <QRect>

class QWidget;

namespace drovash {

// The table window's rectangle in the coordinates `side` is placed in: the
// table's own (from 0,0) for a window drawn on it, the screen's for a window
// of its own.
QRect TableRectFor(const QWidget &side, const QWidget &table);
// Where `widget` stands in the coordinates of its table window.
QRect InTableWindow(const QWidget &widget);
// Shows a side window above the table's pieces and the web panes.
void ShowOnTable(QWidget &side);

// Drags a side window with the pointer: a window drawn on the table stays
// inside it.
class WindowDrag {
public:
    // Pressed at `inside`, in the window's own coordinates.
    void Press(QPoint inside);
    // The pointer, still held, is at `inside`: the window follows it.
    void Follow(QWidget &window, QPoint inside);
    void Release() { held_ = false; }
    bool Held() const { return held_; }

private:
    QPoint grip_;
    bool held_ = false;
};

// The place nearest `place` where a window of `size` lies inside `bounds`
// (its top-left corner first, when it is larger).
QPoint KeptInside(QPoint place, QSize size, const QRect &bounds);

} // namespace drovash
