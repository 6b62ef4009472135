/*
 * Handles the server's login reply and reconnect reply. A login reply always restarts the
 * keep-alive timer and clears AwaitingLogin. A refusal shows one line, reports Connecting to the
 * hall, restores the hall and ends the program. An admitted login marks LoginOk, shows the welcome
 * lines, tells the hall it is connected, takes the turn time and opens the ad panes. A failed
 * reconnect ends the program after a message dialog. A successful one sets LoginOk and Reconnected
 * and shows the waiting line.
 */
#include "table/login_replies.h"

#include "display/dialogs.h"
#include "display/main_form.h"
#include "net/hall.h"
#include "net/table_timer.h"
#include "protocol/hall_messages.h"
#include "protocol/login_reply_frame.h"
#include "state/table_state.h"
#include "table/exits.h"
#include "web/web_address.h"
#include "web/web_panes.h"

#include <QListWidget>

namespace drovash {
namespace {

// The list is cleared first, so the line stands alone.
void ShowOnly(MainForm &form, int list, const QString &line) {
    form.Sysmsg[static_cast<std::size_t>(list)]->clear();
    form.ShowSystemLine(list, line);
}

// EndProgram does not return, so the callers' `return` only ends the expression.
void Refuse(TableContext &context, const QString &line) {
    context.hall.PostToHall(HallMessage::Connecting);
    ShowOnly(context.form, 0, line);
    context.hall.RestoreHall();
    context.exits.EndProgram();
}

} // namespace

void HandleLoginReply(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    // Started before the result is read, so it also runs while a refusal is shown.
    // Dispatcher::Deal stops it again.
    context.TimerKeepAlive.Start();
    state.AwaitingLogin = false;
    const LoginReplyFields reply = DecodeLoginReplyFrame(frame);
    if (reply.result == LoginResult::StartFailed)
        return Refuse(context, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！"));
    // Any result other than Admitted gets this line, start failures aside.
    if (reply.result != LoginResult::Admitted)
        return Refuse(context, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！"));

    state.LoginOk = true;
    ShowOnly(context.form, 0, QStringLiteral("连接服务器成功！"));
    context.form.Sysmsg[1]->clear();
    if (context.site.Known())
        context.form.ShowSystemLine(1, QStringLiteral("欢迎进入") + context.site.Name());
    context.hall.PostToHall(HallMessage::Connected);
    state.TableTurnTime = reply.turnSeconds;
    // With AutoPlay the local turn time is 0, while TableTurnTime keeps the server's seconds.
    state.TurnTime = state.AutoPlay ? 0 : reply.turnSeconds;
    state.AdPageUrl = reply.adPageAddress;
    // Pane 1 navigates only to a non-empty address that IsWebAddress accepts. Otherwise it is left
    // as it was.
    if (!state.AdPageUrl.isEmpty() && IsWebAddress(state.AdPageUrl))
        context.webPanes.Navigate(1, state.AdPageUrl);
    // Without an operator site the second pane stays empty.
    if (context.site.Known())
        context.webPanes.Navigate(2, context.site.AdPage(state.UnitX == 1.0f));
}

void HandleReconnectReply(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    // On failure, AwaitingLogin and the keep-alive timer are left untouched before the program
    // ends.
    if (ReconnectResult(frame) != LoginResult::Admitted) {
        context.dialogs.ShowMessage(QStringLiteral("重连服务器失败，退出后请重新入座！"));
        context.hall.RestoreHall();
        context.exits.EndProgram();
        return;
    }
    state.LoginOk = true;
    state.Reconnected = true;
    context.form.Sysmsg[1]->clear();
    // A success shows only this line, and the second list is left empty.
    ShowOnly(context.form, 0, QStringLiteral("正在重连服务器，请等待...！"));
}

} // namespace drovash
