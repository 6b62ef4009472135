#pragma once
// A clear sheet over the whole table window, right below a window drawn on
// the table that must be answered first: the table's clicks land on the
// sheet, not on the table, while it shows.

#include <QWidget>

#include <functional>

namespace drovash {

class ModalVeil final : public QWidget {
public:
    // `above` is the window that is answered first, a child of the table window.
    explicit ModalVeil(QWidget &above);

    // A press on the sheet (a click beside the window).
    std::function<void()> Pressed;

    // Covers the table under `above` and gives `above` the keyboard.
    void Cover();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &above_;
};

} // namespace drovash
