#pragma once
// The ways a table ends for this client, in one place: every path that
// leaves goes through these.

#include <functional>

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
    virtual void HideLeaveDialog() = 0;
    // Tells the server the player leaves (when connected) and drops the video
    // peers; `then` runs after the short pause that lets the frame go out.
    virtual void SendLeave(std::function<void()> then) = 0;
    // Stops the connection and the pump and empties the seats.
    virtual void CloseTable() = 0;
    // The main window unloads: sound and video stop and the program ends.
    [[noreturn]] virtual void Unload() = 0;
    // Ends the process at once; control does not come back.
    [[noreturn]] virtual void EndProgram() = 0;
};

} // namespace drovash
