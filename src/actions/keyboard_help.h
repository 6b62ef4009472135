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
    // The panel is made when the list is first opened.
    explicit KeyboardHelp(QWidget &table) : table_(table) {}

    void Toggle();
    void Hide();
    bool IsOpen() const;

    // Each key and what it does, as the list shows them.
    static std::vector<std::pair<QString, QString>> Keys();
    // The whole list as one text, for a screen reader.
    static QString Text();

    QFrame *panel = nullptr; // null until first opened

private:
    void MakePanel();

    QWidget &table_;
};

} // namespace drovash
