#pragma once
// The ways a table ends for this client, in one place: every path that
// leaves goes through these.

namespace drovash {

class Exits {
public:
    virtual ~Exits() = default;

    // The table cannot go on (the connection dropped outside a hand, the hand
    // went idle, reconnecting failed): hand it back and show the hall, or end
    // the program when the hall is gone.
    virtual void ReturnToHall() = 0;
    // The player leaves by choice: the same hand-back, then the hall.
    virtual void LeaveForHall() = 0;
    // The leave dialog: shown centred, or hidden when it shows.
    virtual void ToggleLeaveDialog() = 0;
    // Ends the process at once; control does not come back.
    [[noreturn]] virtual void EndProgram() = 0;
};

} // namespace drovash
