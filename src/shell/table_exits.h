#pragma once
// The table's exits in one place. Every path that gives the table up
// composes the same steps: tell the server and drop the video peers
// (SendLeave), close the table (the pump, the keep-alives and the socket
// stop, the seats are emptied), clear it for a later hand, and hand the
// screen back to the hall.

#include "shell/made_when_wanted.h"
#include "table/exits.h"

#include <functional>

namespace drovash {

class ExitDialog;
class GameSocket;
class SidePanels;
struct TableContext;

// Thrown after the process was told to end, to unwind to the event entry.
struct ProgramEnded {};

class TableExits final : public Exits {
public:
    // `terminate` ends the process; a test's version returns, and the table
    // then stops whatever it was doing.
    TableExits(GameSocket &socket, std::function<void()> terminate);
    // The table's context (which holds these exits among its roles) and the
    // windows the exits open and close.
    void Attach(TableContext &context, MadeWhenWanted<ExitDialog> &frmExit, SidePanels &panels);

    void ReturnToHall() override;
    void LeaveForHall() override;
    void ToggleLeaveDialog() override;
    void HideLeaveDialog() override;
    void SendLeave(std::function<void()> then) override;
    void CloseTable() override;
    [[noreturn]] void Unload() override;
    [[noreturn]] void EndProgram() override;

    // The leave dialog's pbCloseMe: leaves the table for the hall, once the
    // deal on screen is done.
    void Leave();
    // The hall's close request and close order: the leave frame when
    // connected, then the table closed; `then` runs after.
    void CloseForHall(std::function<void()> then);

    bool Ended() const { return ended_; }
    // The table was closed and the screen handed back: the client waits,
    // minimised and without a connection, for its hall's next order.
    bool Away() const { return away_; }
    // A new session starts at the table.
    void BackAtTable() { away_ = false; }
    // The ended table takes events again. Only a fuzzer, which brings one
    // table back to its start for every input instead of building a new
    // window each time, calls it.
    void Reopen() {
        ended_ = false;
        leaving_ = false;
        away_ = false;
    }
    // Before the program ends: the table's other windows close and the frame
    // log is closed.
    std::function<void()> Unloading;
    // The table is about to close, whatever the way out.
    std::function<void()> Closing;

private:
    // CloseTable, and the table cleared for whatever comes next.
    void HandBack();
    // The hall in front, or the end of the program when it is gone.
    void ShowHall();
    void SendLeaveWhenConnected(std::function<void()> then);

    TableContext *context_ = nullptr;
    MadeWhenWanted<ExitDialog> *frmExit_ = nullptr;
    SidePanels *panels_ = nullptr;
    GameSocket &socket_;
    std::function<void()> terminate_;
    bool ended_ = false;
    bool leaving_ = false;
    bool away_ = false;
};

} // namespace drovash
