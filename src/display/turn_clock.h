#pragma once
// The turn clock: the clock picture Time_Img and its countdown label Number,
// placed beside the player to act, shown and hidden together.

#include "display/table_layout.h"

namespace drovash {

class MainForm;

class TurnClock {
public:
    explicit TurnClock(MainForm &form) : form_(form) {}

    // Beside view 0 (the local player), 1 (left) or 2 (right).
    void MoveTo(int view, Units units);
    // The countdown in green, the clock in front.
    void Show(int value);
    // The countdown's text, red in its last seconds.
    void Paint(int value, bool warning);
    void Hide();

private:
    MainForm &form_;
};

} // namespace drovash
