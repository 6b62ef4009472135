#include "shell/table_exits.h"

#include "display/main_form.h"
#include "net/connection.h"
#include "net/game_socket.h"
#include "net/hall.h"
#include "net/pump.h"
#include "net/table_timer.h"
#include "state/table_state.h"
#include "table/reset.h"
#include "table/table_context.h"

#include <QListWidget>

#include <unistd.h>

namespace drovash {

TableExits::TableExits(GameSocket &socket, std::function<void()> terminate)
    : socket_(socket), terminate_(std::move(terminate)) {}

void TableExits::CloseTable() {
    TableState &state = context_->state;
    state.InHand = false;
    state.ButtonLatch[TableButton::Start] = true;
    state.MyBidTurn = false;
    state.LandlordView = 0;
    state.TaskOn.fill(false);
    state.TaskTicks[Task::ConnectionWatch] = 0;
    context_->pump.Stop();
    context_->TimerKeepAlive.Stop();
    state.AwaitingLogin = false;
    for (QListWidget *list : context_->form.Sysmsg)
        list->clear();
    // Closing the socket is immediate here, so there is nothing to wait for.
    socket_.Close();
    for (int v = 0; v < Views; ++v) {
        state.Player[static_cast<std::size_t>(v)].UserId.clear();
        state.Player[static_cast<std::size_t>(v)].Seat = 0;
        state.Profile[static_cast<std::size_t>(v)] = PlayerProfile{};
    }
    context_->connection.rings.Clear();
    context_->form.showMinimized();
}

void TableExits::HandBack() {
    context_->state.HandPrepared = false;
    CloseTable();
    ClearTable(*context_);
}

void TableExits::ReturnToHall() {
    if (!context_->hall.FindHall())
        EndProgram();
    context_->form.showMinimized();
    context_->hall.RestoreHall();
    HandBack();
}

void TableExits::LeaveForHall() {
    HandBack();
    if (!context_->hall.FindHall())
        EndProgram();
    context_->form.showMinimized();
    context_->hall.RestoreHall();
}

// The leave dialog frmExit is not built yet: Esc and the close paths wait for it.
void TableExits::ToggleLeaveDialog() {}

void TableExits::EndProgram() {
    ended_ = true;
    if (context_)
        context_->pump.Stop();
    if (terminate_)
        terminate_();
    else
        ::_exit(0);
    throw ProgramEnded{};
}

} // namespace drovash
