#pragma once
// What the table asks of its chat: the chat frames from the server and the
// chat history window.

#include "protocol/frame.h"

namespace drovash {

class Chat {
public:
    virtual ~Chat() = default;

    // A chat line relayed by the server (command 19).
    virtual void HandleChat(const Frame &frame) = 0;
    // The history window Talk, in front near the bottom of the table.
    virtual void ShowTalkWindow() = 0;
    // The Talk window shown beside the table, or hidden when it shows.
    virtual void ToggleTalkWindow() = 0;
    // The send button: the input line goes to the table.
    virtual void SendInputLine() = 0;
    // A click on the picture of the player at view 1 or 2: the next line goes
    // to that player only.
    virtual void AddressPlayer(int view) = 0;
    // The chat's side windows leave the screen (a click on the table, the boss key).
    virtual void HideWindows() = 0;
    // Only the history window leaves the screen (a new hand).
    virtual void HideTalkWindow() = 0;
    // The table closed: the history and the input box empty, the speech bubbles go.
    virtual void TableClosed() = 0;
    // The player at view 1 or 2 left: a line being addressed to that player
    // goes to nobody in particular.
    virtual void PlaceEmptied(int view) = 0;
};

} // namespace drovash
