#pragma once
// Playing from the keyboard. A key does what a click could do at that moment
// and nothing more: it presses a button only while the button is shown and
// enabled, and moves over the cards of the hand the player sees. The
// decision is a plain function; the actions are the mouse's own handlers.

#include <QString>

#include <array>
#include <memory>

class QWidget;

namespace drovash {

class KeyboardHelp;
class MainForm;
struct TableContext;

// What the keyboard may reach right now, as the player sees the table.
struct KeyReach {
    int handCards = 0;          // hand cards shown, from the first on
    bool textFocus = false;     // the chat input has the keyboard
    std::array<bool, 3> play{}; // Operation(0..2): play, hint, pass
    std::array<bool, 4> bid{};  // btnJiaofen(0..3): 10, 20, 30, no bid
    bool anyRaised = false;     // a hand card stands raised
    bool helpOpen = false;      // the key list is on the table
};

enum class KeyMove {
    Other,      // not the keyboard play's: the table's other keys take it
    Nothing,    // a play key whose control cannot be used now
    FocusLeft,  // the focus mark one card left
    FocusRight, // the focus mark one card right
    FocusFirst,
    FocusLast,
    RaiseLeft,  // raise the focused card, move left, raise that one
    RaiseRight, // the same to the right
    Toggle,     // raise or lower the focused card, as a click on it
    Operation,  // press Operation(index)
    Bid,        // press btnJiaofen(index)
    LowerAll,   // every raised card back into the row
    Help,       // show or hide the key list
};

struct KeyAction {
    KeyMove move = KeyMove::Other;
    int index = 0;
    friend bool operator==(const KeyAction &, const KeyAction &) = default;
};

// The action of key `key` (a Qt::Key) with Shift held or not, `text` the
// character it types.
KeyAction DecideKey(int key, bool shift, const QString &text, const KeyReach &reach);

// The table as the keyboard may reach it now.
KeyReach ReachOf(const TableContext &context, bool helpOpen);

// The keyboard's part of the table: the focus mark over a hand card and the
// key list. Built once by the table.
class KeyboardPlay {
public:
    explicit KeyboardPlay(MainForm &form);
    ~KeyboardPlay();

    // A key pressed on the table window. True when the key was the keyboard
    // play's alone and the table's other keys must not see it.
    bool KeyPressed(TableContext &context, int key, bool shift, const QString &text);
    // The mark follows the hand: cards played, dealt or sorted away.
    void Refresh(const TableContext &context);

    // The hand position the mark stands on, -1 when none.
    int Focus() const { return focus_; }
    QWidget *FocusMark() const { return mark_; }
    KeyboardHelp &Help() { return *help_; }

private:
    void Act(TableContext &context, const KeyAction &action, int cards);
    void ToggleFocused(TableContext &context, bool raiseOnly);

    QWidget *mark_ = nullptr;
    std::unique_ptr<KeyboardHelp> help_;
    int focus_ = -1;
};

} // namespace drovash
