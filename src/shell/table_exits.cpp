/*
 * Carries out each way of giving up the table. Attach must run before any call that uses context_,
 * frmExit_ or panels_. On a leave, SendLeaveWhenConnected turns off the connection watch.
 * SendLeave then stops the tasks, the pump and the keep-alive, sends the leave frame and waits a
 * short pause before running its callback. The callback hands the table back with CloseTable and
 * ClearTable, then shows the hall. EndProgram marks the exits ended and ends the process; if
 * `terminate_` returns, it throws ProgramEnded.
 */
#include "shell/table_exits.h"

#include "chat/chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/table_windows.h"
#include "net/connection.h"
#include "net/game_socket.h"
#include "net/hall.h"
#include "net/pump.h"
#include "net/table_timer.h"
#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "protocol/outbound_frames.h"
#include "shell/exit_dialog.h"
#include "sound/sound.h"
#include "state/table_state.h"
#include "table/reset.h"
#include "table/table_context.h"
#include "table/table_pause.h"
#include "video/video.h"

#include <QLabel>
#include <QListWidget>

#include <unistd.h>

namespace drovash {
namespace {

// Long enough for the leave frame to leave before the socket closes; a
// reconnected session gets more.
constexpr double LeavePauseSeconds = 0.4;
// SendLeave picks this pause when state.Reconnected is set, and the 0.4 s pause otherwise.
constexpr double ReconnectedLeavePauseSeconds = 0.8;

} // namespace

TableExits::TableExits(GameSocket &socket, std::function<void()> terminate)
    : socket_(socket), terminate_(std::move(terminate)) {}

void TableExits::Attach(TableContext &context, MadeWhenWanted<ExitDialog> &frmExit,
                        SidePanels &panels) {
    context_ = &context;
    frmExit_ = &frmExit;
    panels_ = &panels;
}

void TableExits::ToggleLeaveDialog() {
    // The score board is hidden whether or not the dialog is about to open. Label2 shows only for
    // a seated player in a hand.
    if (panels_->score().isVisible())
        panels_->score().hide();
    ExitDialog &dialog = **frmExit_;
    if (dialog.isVisible()) {
        dialog.hide();
        return;
    }
    const TableState &state = context_->state;
    dialog.Label2->setVisible(state.InHand && !state.IsSpectator);
    dialog.move(TableRectFor(dialog, context_->form).center() - dialog.rect().center());
    ShowOnTable(dialog);
}

void TableExits::HideLeaveDialog() {
    frmExit_->HideIfMade();
}

void TableExits::Leave() {
    // A deal still on screen keeps the table; the click is ignored.
    if (!context_->state.DealDone || leaving_)
        return;
    // Set until the leave callback runs, so a second click during the pause after the leave frame
    // is ignored.
    leaving_ = true;
    SendLeaveWhenConnected([this] {
        leaving_ = false;
        context_->video.CloseLocalWindow();
        HandBack();
        frmExit_->HideIfMade();
        ShowHall();
    });
}

void TableExits::SendLeaveWhenConnected(std::function<void()> then) {
    TableState &state = context_->state;
    // With the socket not connected, `then` runs at once and SendLeave is skipped. CloseTable,
    // reached from both callers' continuations, stops the pump and the tasks in that case.
    if (socket_.State() != SocketState::Connected)
        return then();
    state.TaskOn[Task::ConnectionWatch] = false;
    state.TaskTicks[Task::ConnectionWatch] = 0;
    SendLeave(std::move(then));
}

void TableExits::SendLeave(std::function<void()> then) {
    TableState &state = context_->state;
    state.InHand = false;
    // The frame is built from player 0's seat here, before CloseTable zeroes every seat.
    const Frame leave = BuildLeaveFrame(state.Player[0].Seat);
    context_->video.DropPeers();
    context_->video.LeftTable();
    state.TaskOn.fill(false);
    state.TaskTicks[Task::ConnectionWatch] = 0;
    context_->pump.Stop();
    context_->TimerKeepAlive.Stop();
    // If the socket dropped by now, `then` runs at once, with no frame and no pause.
    if (socket_.State() != SocketState::Connected)
        return then();
    context_->connection.SendDirect(leave);
    context_->pause.Run(state.Reconnected ? ReconnectedLeavePauseSeconds : LeavePauseSeconds,
                        std::move(then));
}

void TableExits::CloseForHall(std::function<void()> then) {
    SendLeaveWhenConnected([this, then = std::move(then)] {
        CloseTable();
        then();
    });
}

void TableExits::CloseTable() {
    // The Closing hook runs before anything is cleared, whichever exit led here.
    if (Closing)
        Closing();
    TableState &state = context_->state;
    MainForm &form = context_->form;
    state.InHand = false;
    state.ButtonLatch[TableButton::Start] = true;
    state.MyBidTurn = false;
    state.LandlordView = 0;
    state.TaskOn.fill(false);
    state.TaskTicks[Task::ConnectionWatch] = 0;
    context_->pump.Stop();
    context_->TimerKeepAlive.Stop();
    state.AwaitingLogin = false;
    for (QListWidget *list : form.Sysmsg)
        list->clear();
    form.ImgWin->hide();
    // The hall has its own sounds; the table's music goes with the table.
    context_->sound.StopMusic();
    // Closing the socket is immediate here (it is aborted), so the wait for
    // it to leave the connected state is over at once.
    socket_.Close();
    // For each view: clears the pictures and labels, the player's id, seat and profile, and the
    // panels' pictures and ids (only those that exist), and hides the OK and Speak marks.
    for (std::size_t v = 0; v < Views; ++v) {
        form.Tou[v]->clear();
        for (QLabel *label : {form.Nid[v], form.Cash[v], form.Level[v]})
            label->clear();
        state.Player[v].UserId.clear();
        state.Player[v].Seat = 0;
        state.Profile[v] = PlayerProfile{};
        for (PictureBox *tou : {panels_->score().Tou[v], panels_->hero().Tou[v]})
            if (tou)
                tou->clear();
        for (QLabel *id : {panels_->score().ID[v], panels_->hero().ID[v]})
            if (id)
                SetPanelText(*id, QString());
        form.OK[v]->hide();
        form.Speak[v]->hide();
    }
    // Every place is empty now; counted from nothing, the next table's third
    // player fills it and brings its window to the front.
    state.PlayerCount = 0;
    context_->chat.TableClosed();
    context_->video.LeftTable();
    context_->connection.rings.Clear();
    form.showMinimized();
    // Stays set until BackAtTable or Reopen clears it.
    away_ = true;
}

void TableExits::HandBack() {
    context_->state.HandPrepared = false;
    CloseTable();
    ClearTable(*context_);
}

void TableExits::ShowHall() {
    // EndProgram does not return, so a missing hall never reaches RestoreHall.
    if (!context_->hall.FindHall())
        EndProgram();
    context_->form.showMinimized();
    context_->hall.RestoreHall();
}

void TableExits::ReturnToHall() {
    // Shows the hall before handing the table back. LeaveForHall does the same two steps in the
    // reverse order.
    ShowHall();
    HandBack();
}

void TableExits::LeaveForHall() {
    HandBack();
    ShowHall();
}

void TableExits::Unload() {
    context_->sound.StopMusic();
    context_->sound.StopEffects();
    if (Unloading)
        Unloading();
    context_->video.Shutdown();
    EndProgram();
}

void TableExits::EndProgram() {
    // Set first, so Ended() reports true even when `terminate_` returns. Without a hook, _exit(0)
    // ends the process without running destructors or atexit handlers.
    ended_ = true;
    if (context_)
        context_->pump.Stop();
    if (terminate_)
        terminate_();
    else
        ::_exit(0);
    // Reached only when `terminate_` returns. The throw unwinds the caller instead of letting it
    // continue.
    throw ProgramEnded{};
}

} // namespace drovash
