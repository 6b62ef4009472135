/*
 * Handles three server frames that end a player's place or the whole table: one naming the account
 * that left, one carrying a table-status sub-code with a seat byte, and one carrying a closing
 * notice. Each path stops the start countdown and, where the hand cannot go on, empties the places
 * through EndTable after a pause, then sends the leave frame through the exits. The pauses chain:
 * a leave during the hand waits NoticePauseSeconds before EndTable, which waits again before its
 * continuation, so the leave frame goes out about 4 seconds after the frame arrived.
 */
#include "table/players_leaving.h"

#include "chat/chat.h"
#include "display/dialogs.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/game_socket.h"
#include "net/pump_tasks.h"
#include "protocol/gbk_text.h"
#include "state/table_state.h"
#include "table/exits.h"
#include "table/table_context.h"
#include "table/table_pause.h"
#include "video/video.h"

#include <QLabel>
#include <QListWidget>
#include <QTime>

namespace drovash {
namespace {

namespace TableStatus {
// Sub-codes of the table-status frame; 0 and 2 change nothing, 1 is a leave during the hand, and
// every other value is read as a coin shortage.
inline constexpr std::uint8_t Nothing = 0;
inline constexpr std::uint8_t LeftDuringHand = 1;
inline constexpr std::uint8_t NothingEither = 2;
} // namespace TableStatus

// The leaver's account as ASCII text; an empty result matches no place in HandlePlayerLeft.
constexpr TextField LeaverAccount{FrameAt::Body, 16};  // 16..31
constexpr TextField ClosingNotice{FrameAt::Body, 200}; // 16..215
// The three seat bits 1, 2 and 4 together; a seat byte whose low three bits are all set means no
// seat is missing.
constexpr std::uint8_t AllSeats = 7;
constexpr double NoticePauseSeconds = 2;
constexpr auto SpectatingEnds = "有用户退出，旁观结束！";

// Stamps the line with the local clock at the moment the frame is handled.
QString NowLine(const QString &nickName, const char *what) {
    const QTime now = QTime::currentTime();
    return LeftLine(nickName, what, now.hour(), now.minute(), now.second());
}

// Clears the first system list before writing, so it holds only the newest leave line.
void ShowLeftLine(TableContext &context, const QString &line) {
    context.form.Sysmsg[0]->clear();
    context.form.ShowSystemLine(0, line);
}

// The place of view 1 or 2 empties on screen and in the state.
void ClearPlace(TableContext &context, int view) {
    // View 0 is the local player's own place and is never cleared here.
    if (view != 1 && view != 2)
        return;
    const auto v = static_cast<std::size_t>(view);
    context.chat.PlaceEmptied(view);
    MainForm &form = context.form;
    form.OK[v]->hide();
    form.Tou[v]->clear();
    for (QLabel *label : {form.Nid[v], form.Cash[v], form.Level[v]})
        label->clear();
    // Only the user id goes from the seat; the seat bit and the cards stay.
    context.state.Player[v].UserId.clear();
    ClearLeaverProfile(context.state.Profile[v]);
}

void StopStartCountdown(TableState &state) {
    state.TaskOn[Task::BidCountdown] = false;
}

void StopConnectionWatch(TableState &state) {
    state.TaskOn[Task::ConnectionWatch] = false;
    state.TaskTicks[Task::ConnectionWatch] = 0;
}

// A player's place emptied while others stay: one fewer at the table.
void LoseOpponent(TableContext &context, int view) {
    // A hand prepared for three players no longer holds, so HandleSeatInfo prepares again when the
    // table next fills.
    context.state.HandPrepared = false;
    --context.state.PlayerCount;
    ClearPlace(context, view);
}

// The end of the sequences: the leave frame, and a spectator's client ends.
void LeaveAfterwards(TableContext &context) {
    // The spectator check runs only once SendLeave calls back.
    context.exits.SendLeave([&context] {
        if (context.state.IsSpectator)
            context.exits.EndProgram();
    });
}

void PlayerLeftDuringHand(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    if ((frame[FrameAt::Seat] & AllSeats) == AllSeats)
        return; // everybody is still there
    // The seat byte lists the seats still present, so the missing bit is 7 minus it: a seat byte
    // of 5 (seats 1 and 4) gives leaver bit 2.
    const int leaverBit = AllSeats - (frame[FrameAt::Seat] & 15);
    const int view = ViewOfSeat(leaverBit, state.Player[0].Seat);
    StopStartCountdown(state);
    state.InHand = false;
    state.LeavePending = true;
    // The local player is the one who left: the socket closes and the table unloads, yet the steps
    // below still run.
    if (view == 0) {
        context.connection.Winsock1.Close();
        context.exits.Unload();
    }
    // The nick name is taken before LoseOpponent, whose ClearLeaverProfile wipes it.
    const QString nickName = state.Profile[static_cast<std::size_t>(view)].NickName;
    LoseOpponent(context, view);
    ShowLeftLine(context, NowLine(nickName, "退出了游戏！ "));
    context.dialogs.ShowHistoryBoard();
    // The leave line and history board stay on screen for NoticePauseSeconds before the notice and
    // the emptying; nickName is captured by value because the profile is already cleared.
    context.pause.Run(NoticePauseSeconds, [&context, nickName] {
        context.connection.Winsock1.Close();
        context.dialogs.ShowOtherExitNotice(
            QStringLiteral("玩家") + nickName + QStringLiteral("退出了游戏！游戏结束！"), false);
        EndTable(context, [&context] { LeaveAfterwards(context); });
    });
}

void CoinShortage(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    // Unlike a leave, the seat byte here names the player who is short of coins directly.
    const int view = ViewOfSeat(frame[FrameAt::Seat] & 15, state.Player[0].Seat);
    const QString nickName = state.Profile[static_cast<std::size_t>(view)].NickName;
    context.form.Sysmsg[0]->clear();
    context.form.ShowSystemLine(0, QStringLiteral("玩家") + nickName +
                                       QStringLiteral("金币不够，退出游戏！"));
    StopStartCountdown(state);
    state.InHand = false;
    state.LeavePending = true;
    if (view != 0) {
        LoseOpponent(context, view);
        // The rest of this pump tick would see the closed socket and give the
        // table back to the hall before the notice could show over it.
        StopConnectionWatch(state);
        context.connection.Winsock1.Close();
    }
    context.dialogs.ShowScoreBoard();
    // view is captured by value to choose after the pause between ending the table for an
    // opponent's shortage and keeping it for the local one.
    context.pause.Run(NoticePauseSeconds, [&context, view, nickName] {
        if (view != 0) {
            context.dialogs.ShowOtherExitNotice(
                nickName + QStringLiteral("的金币不够，退出游戏！游戏结束！"), false);
            EndTable(context, [&context] { LeaveAfterwards(context); });
        } else {
            // The local player's shortage keeps the connection; the notice's
            // buttons decide what follows.
            context.dialogs.ShowOtherExitNotice(
                QStringLiteral("您的金币不够，退出游戏！游戏结束！"), true);
            LeaveAfterwards(context);
        }
    });
}

} // namespace

QString LeftLine(const QString &nickName, const char *what, int hour, int minute, int second) {
    // QString::arg fills %1, %2 and %3 in turn; the what text follows the nick name with no space
    // and carries its own trailing space before the time.
    return nickName + QString::fromUtf8(what) +
           QStringLiteral("%1:%2:%3").arg(hour).arg(minute).arg(second);
}

void ClearLeaverProfile(PlayerProfile &profile) {
    // A default-constructed profile is the base, so every field except the four copied takes its
    // default value.
    PlayerProfile cleared;
    cleared.Account = profile.Account;
    cleared.Title = profile.Title;
    cleared.Tag1 = profile.Tag1;
    cleared.Tag2 = profile.Tag2;
    profile = cleared;
}

void HandlePlayerLeft(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    const QString account = ReadAsciiText(frame, LeaverAccount);
    // The local player's own account ends the program; an empty account never matches, even
    // against an empty user id.
    if (!account.isEmpty() && account == state.Player[0].UserId)
        context.exits.EndProgram();
    StopStartCountdown(state);
    // Only views 1 and 2 are searched, and every view holding the account is emptied.
    for (int view = 1; view <= 2; ++view) {
        PlayerSeat &player = state.Player[static_cast<std::size_t>(view)];
        if (account.isEmpty() || player.UserId != account)
            continue;
        const QString nickName = state.Profile[static_cast<std::size_t>(view)].NickName;
        LoseOpponent(context, view);
        ShowLeftLine(context, NowLine(nickName, "退出了游戏 "));
        context.video.PlayerLeft(view);
    }
    if (!account.isEmpty())
        context.video.UnlinkAccount(account); // a link of the leaver's, also without a place
    // A spectator cannot go on once anyone leaves, whoever it was.
    if (state.IsSpectator) {
        context.dialogs.ShowMessage(QString::fromUtf8(SpectatingEnds));
        context.exits.EndProgram();
    }
}

void HandleTableStatus(TableContext &context, const Frame &frame) {
    switch (frame[FrameAt::SubCode]) {
    case TableStatus::Nothing:
    case TableStatus::NothingEither:
        return;
    case TableStatus::LeftDuringHand:
        return PlayerLeftDuringHand(context, frame);
    default:
        return CoinShortage(context, frame);
    }
}

void HandleTableClosed(TableContext &context, const Frame &frame) {
    const QString notice = ReadMixedText(frame, ClosingNotice, LastLeadByte::TakeAlone);
    context.state.LeavePending = true;
    // The notice is captured by value into both callbacks, which run only after SendLeave calls
    // back.
    context.exits.SendLeave([&context, notice] {
        const auto showNotice = [&context, notice] {
            context.connection.Winsock1.Close();
            context.dialogs.ShowOtherExitNotice(notice, false);
            EndTable(context, [] {});
        };
        // A minimized window gets the notice at once, with no history board and no pause.
        if (context.form.isMinimized())
            return showNotice();
        context.dialogs.ShowHistoryBoard();
        context.pause.Run(NoticePauseSeconds, showNotice);
    });
}

// Stops both timed tasks, clears both opponents' places and every system list, and closes the
// socket at once; the counters are reset only after the pause, and then `then` runs.
void EndTable(TableContext &context, std::function<void()> then) {
    TableState &state = context.state;
    MainForm &form = context.form;
    StopStartCountdown(state);
    StopConnectionWatch(state);
    state.InHand = false;
    state.HandPrepared = false;
    for (int view = 1; view <= 2; ++view)
        ClearPlace(context, view);
    for (QListWidget *list : form.Sysmsg)
        list->clear();
    // The hand is over: its clock would stand still on the table otherwise.
    context.turnClock.Hide();
    context.connection.Winsock1.Close();
    // then is moved into the callback; HandNo, the rings and PlayerCount reset only after
    // NoticePauseSeconds, just before it runs.
    context.pause.Run(NoticePauseSeconds, [&context, then = std::move(then)] {
        TableState &later = context.state;
        later.HandNo = 0;
        context.connection.rings.Clear();
        later.PlayerCount = 0;
        then();
    });
}

} // namespace drovash
