#pragma once
// The table's exits in one place. Every path that gives the table up
// composes the same steps: close the table (the pump, the keep-alives and
// the socket stop, the seats are emptied), clear it for a later hand, and
// hand the screen back to the hall.

#include "table/exits.h"

#include <functional>

namespace drovash {

class GameSocket;
class Hall;
class MainForm;
class Pump;
class TableTimer;
struct Rings;
struct TableContext;
struct TableState;

// Thrown after the process was told to end, to unwind to the event entry.
struct ProgramEnded {};

class TableExits final : public Exits {
public:
    // `terminate` ends the process; a test's version returns, and the table
    // then stops whatever it was doing.
    TableExits(GameSocket &socket, std::function<void()> terminate);
    // The table's context, which holds these exits among its roles.
    void Attach(TableContext &context) { context_ = &context; }

    void ReturnToHall() override;
    void LeaveForHall() override;
    void ToggleLeaveDialog() override;
    [[noreturn]] void EndProgram() override;

    // The connection and the pump stop and the seats are emptied; the window
    // is minimised. The table can be opened again by a new connection.
    void CloseTable();
    bool Ended() const { return ended_; }

private:
    // CloseTable, and the table cleared for whatever comes next.
    void HandBack();

    TableContext *context_ = nullptr;
    GameSocket &socket_;
    std::function<void()> terminate_;
    bool ended_ = false;
};

} // namespace drovash
