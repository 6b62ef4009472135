#pragma once
// The key list on the table (F12, or "?" where no text has the keyboard):
// every key of the table, the boss key and the card counter included.

#include <QStringList>

class QLabel;
class QWidget;

namespace drovash {

class KeyboardHelp {
public:
    explicit KeyboardHelp(QWidget &table);

    void Toggle();
    void Hide();
    bool IsOpen() const;

    // The lines the list shows, key and what it does.
    static QStringList Lines();

    QLabel *panel = nullptr;
};

} // namespace drovash
