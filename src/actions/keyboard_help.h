#pragma once
// The key list on the table (F12, or "?" where no text has the keyboard):
// every key of the table, the boss key and the card counter included.

#include <QString>

#include <utility>
#include <vector>

class QFrame;
class QWidget;

namespace drovash {

class KeyboardHelp {
public:
    explicit KeyboardHelp(QWidget &table);

    void Toggle();
    void Hide();
    bool IsOpen() const;

    // Each key and what it does, as the list shows them.
    static std::vector<std::pair<QString, QString>> Keys();
    // The whole list as one text, for a screen reader.
    static QString Text();

    QFrame *panel = nullptr;
};

} // namespace drovash
