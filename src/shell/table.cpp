#include "shell/table.h"

#include "display/hover.h"
#include "display/main_form.h"
#include "display/picture_cache.h"
#include "display/picture_box.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "shell/program_folder.h"
#include "shell/reading_chooser.h"
#include "store/hand_record.h"
#include "net/keep_alive.h"
#include "net/tcp_game_socket.h"
#include "protocol/hall_socket.h"
#include "protocol/outbound_frames.h"
#include "shell/other_exit_dialog.h"
#include "state/clock.h"
#include "table/login_replies.h"
#include "table/deal.h"
#include "table/settlement.h"
#include "table/turns.h"
#include "table/reset.h"
#include "table/seating.h"

#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>

#include <unistd.h>

namespace drovash {
namespace {
constexpr int PumpIntervalMs = 50;
} // namespace

Table::Table(TableOptions options) : options_(std::move(options)) {
    if (options_.clock) {
        clock_ = options_.clock;
    } else {
        ownClock_ = std::make_unique<SteadyClock>();
        clock_ = ownClock_.get();
    }
    if (options_.socket) {
        socket_ = options_.socket;
    } else {
        ownSocket_ = std::make_unique<TcpGameSocket>();
        socket_ = ownSocket_.get();
    }
    if (options_.hallDir.isEmpty())
        options_.hallDir = HallSocketDir();
    const bool manual = options_.manualTimers;
    connection_ = std::make_unique<Connection>(state, *socket_, GameLog);
    pump_ = std::make_unique<Pump>(state, *connection_, *clock_, *this);
    hall_ = std::make_unique<HallLink>(options_.hallDir);
    mainForm_ = std::make_unique<MainForm>();
    pictures_ = std::make_unique<PictureCache>(mainForm_->devicePixelRatioF());
    frmOtherExit_ = std::make_unique<OtherExitDialog>();
    trmMovePai_ = std::make_unique<TableTimer>(FlightTickMs, manual);
    context_.emplace(
        TableContext{state, *connection_, *mainForm_, *this, *pictures_, ids_, *clock_, *trmMovePai_});
    deal_ = std::make_unique<DealAnimation>(*context_);
    hover_ = std::make_unique<HoverFaces>(*mainForm_, *pictures_, ids_);
    panels_ = std::make_unique<SidePanels>(
        *mainForm_, state, *pictures_,
        HandRecordFile(options_.recordFolder.isEmpty() ? WritableFolder() : options_.recordFolder));
    hover_->HideInformation = [this] { panels_->information().hide(); };
    ConnectControls();
    trmMovePai_->Tick = [this] { Guarded([&] { deal_->Tick(); }); };
    dispatcher_ = std::make_unique<Dispatcher>(*context_, GameLog);
    frmReconnect_ = std::make_unique<ReconnectController>(state, *socket_, manual);
    timerKeepAlive_ = std::make_unique<TableTimer>(KeepAliveIntervalMs, manual);

    TimerBong.setInterval(PumpIntervalMs);
    TimerBong.setSingleShot(true); // re-armed at the end of each tick, never re-entered
    connect(&TimerBong, &QTimer::timeout, this, &Table::Tick);

    socket_->DataArrival = [this](QByteArrayView bytes) {
        Guarded([&] { connection_->DataArrival(bytes); });
    };
    socket_->PeerClosed = [this] { socket_->Close(); };
    connection_->RingFull = [this] {
        RestoreHall();
        EndProgram();
    };
    hall_->MessageArrived = [this](const HallRecord &record) {
        Guarded([&] {
            if (HallMessageHandler)
                HallMessageHandler(record);
        });
    };
    MessageFamilies &families = dispatcher_->families;
    families.HandleDeal = [this](const Frame &frame, std::function<void()> done) {
        deal_->Start(frame, std::move(done));
    };
    families.HandleBidding = [this](const Frame &frame) { HandleBidding(*context_, frame); };
    families.HandlePlayFrame = [this](const Frame &frame) { HandlePlayFrame(*context_, frame); };
    families.ShowSettlement = [this](const Frame &frame) {
        panels_->score().ClearResultLists();
        ShowSettlement(*context_, frame, *panels_);
    };
    families.HandleSeatInfo = [this](const Frame &frame) {
        HandleSeatInfo(*context_, frame);
        ShowPlayersOnBoards();
    };
    families.HandlePlayerReady = [this](const Frame &frame) {
        HandlePlayerReady(*context_, frame);
    };
    timerKeepAlive_->Tick = [this] { Guarded([&] { KeepAliveTick(state, *connection_); }); };
    frmReconnect_->Reconnect = [this] { Guarded([&] { Reconnect(); }); };
    frmReconnect_->GiveUp = [this] { Guarded([&] { GiveUpReconnecting(); }); };
    frmOtherExit_->Confirmed = [this] { Guarded([&] { LeaveForHall(); }); };
    frmOtherExit_->Cancelled = [this] { state.LeavePending = true; };
}

Table::~Table() = default;

void Table::Tick() {
    TimerBong.stop();
    if (pumpHeld_)
        return; // released by HoldPump(false)
    Guarded([&] { pump_->Tick(); });
    if (!ended_ && !pumpStopped_ && !options_.manualTimers)
        TimerBong.start();
}

void Table::StartPump() {
    pumpStopped_ = false;
    if (!options_.manualTimers)
        TimerBong.start();
}

void Table::StopPump() {
    pumpStopped_ = true;
    TimerBong.stop();
}

void Table::DispatchFrame(const Frame &frame) { dispatcher_->DispatchFrame(frame); }

bool Table::FindHall() {
    hall_->SetTitle(HallTitle);
    return hall_->Find();
}

void Table::PostToHall(std::uint32_t message) {
    hall_->SetTitle(HallTitle);
    hall_->Post(message);
}

void Table::RestoreHall() {
    hall_->SetTitle(HallTitle);
    if (!hall_->Restore())
        EndProgram();
}

void Table::MinimizeHall() {
    hall_->SetTitle(HallTitle);
    if (!hall_->Minimize())
        EndProgram();
}

void Table::EndProgram() {
    ended_ = true;
    StopPump();
    if (options_.terminate)
        options_.terminate();
    else
        ::_exit(0);
    throw ProgramEnded{};
}

void Table::ShowMessage(const QString &text) {
    if (options_.showMessage)
        options_.showMessage(text);
    else
        QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok).exec();
}

void Table::NavigateWebPane(int pane, const QString &address) {
    if ((pane == 1 || pane == 2) && IsWebAddress(address))
        WebPaneAddress[static_cast<std::size_t>(pane - 1)] = address;
}

void Table::SetKeepAlive(bool on) {
    if (on)
        timerKeepAlive_->Start();
    else
        timerKeepAlive_->Stop();
}

void Table::LoadReconnectForm() { frmReconnect_->Load(); }

void Table::ShowPlayersOnBoards() {
    // The boards show each seated player's picture and nick name.
    for (std::size_t v = 0; v < Views; ++v) {
        const QPixmap &picture = mainForm_->Tou[v]->pixmap();
        const QString &name = state.Profile[v].NickName;
        for (PictureBox *tou : {panels_->score().Tou[v], panels_->hero().Tou[v]})
            if (tou && !picture.isNull())
                tou->SetPicture(picture);
        for (QLabel *id : {panels_->score().ID[v], panels_->hero().ID[v]})
            if (id)
                id->setText(name);
    }
}

void Table::CloseOtherExitNotice() { frmOtherExit_->hide(); }

void Table::HoldPump(bool hold) {
    pumpHeld_ = hold;
    if (!hold && !pumpStopped_ && !options_.manualTimers && !TimerBong.isActive())
        TimerBong.start();
}

void Table::RaiseTableWindow() {
    mainForm_->showMaximized();
    mainForm_->showNormal();
    mainForm_->raise();
    MinimizeHall();
    mainForm_->activateWindow();
}

void Table::PrepareNewHand() {
    ResetTable(*context_);
    ClearSeatsAndQueues(state, connection_->rings);
}

void Table::ReturnToHall() {
    if (!FindHall())
        EndProgram();
    mainForm_->showMinimized();
    RestoreHall();
    state.HandPrepared = false;
    CloseTable();
    ClearSeats(state);
    ResetTable(*context_);
}

void Table::Reconnect() {
    for (QListWidget *list : mainForm_->Sysmsg)
        list->clear();
    mainForm_->ShowSystemLine(0, QStringLiteral("正在重新连接服务器..."));
    state.LoginFrame[FrameAt::Command] = Command::ReconnectLogin;
    state.LoginFrame[FrameAt::SessionTag] = state.SessionTag[0];
    state.LoginFrame[FrameAt::SessionTag + 1] = state.SessionTag[1];
    state.GameStream = true;
    socket_->Close();
    connection_->rings.DropReceived();
    ConnectToServer();
}

void Table::GiveUpReconnecting() {
    ReturnToHall();
    frmOtherExit_->ShowNotice(QString::fromUtf8(DisconnectedNotice), mainForm_.get());
}

void Table::CloseTable() {
    state.InHand = false;
    state.ButtonLatch[2] = true;
    state.MyBidTurn = false;
    state.LandlordView = 0;
    state.TaskOn.fill(false);
    state.TaskTicks[Task::ConnectionWatch] = 0;
    StopPump();
    timerKeepAlive_->Stop();
    state.AwaitingLogin = false;
    for (QListWidget *list : mainForm_->Sysmsg)
        list->clear();
    // Closing the socket is immediate here, so there is nothing to wait for.
    socket_->Close();
    for (int v = 0; v < Views; ++v) {
        state.Player[static_cast<std::size_t>(v)].UserId.clear();
        state.Player[static_cast<std::size_t>(v)].Seat = 0;
        state.Profile[static_cast<std::size_t>(v)] = PlayerProfile{};
    }
    connection_->rings.Clear();
    state.InHand = false;
    mainForm_->showMinimized();
}

} // namespace drovash
