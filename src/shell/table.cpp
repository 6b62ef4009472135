#include "shell/table.h"

#include "display/main_form.h"
#include "net/connection.h"
#include "net/tcp_game_socket.h"
#include "protocol/frame_log.h"
#include "protocol/outbound_frames.h"
#include "shell/program_folder.h"
#include "state/clock.h"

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
    connection_ = std::make_unique<Connection>(state, *socket_, GameLog);
    pump_ = std::make_unique<Pump>(state, *connection_, *clock_, *this);
    hall_ = std::make_unique<HallLink>(options_.hallDir);
    mainForm_ = std::make_unique<MainForm>();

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
}

Table::~Table() = default;

void Table::Tick() {
    TimerBong.stop();
    Guarded([&] { pump_->Tick(); });
    if (!ended_ && !pumpStopped_ && !options_.manualPump)
        TimerBong.start();
}

void Table::StartPump() {
    pumpStopped_ = false;
    if (!options_.manualPump)
        TimerBong.start();
}

void Table::StopPump() {
    pumpStopped_ = true;
    TimerBong.stop();
}

void Table::DispatchFrame(const Frame &frame) {
    if (CommandOf(frame) != Command::ReconnectReply)
        state.SessionTag = SessionTagOf(frame);
    GameLog.Write(ReceivedPrefix, frame);
    if (FrameHandler)
        FrameHandler(frame);
}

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
    TimerBong.stop();
    if (options_.terminate)
        options_.terminate();
    else
        ::_exit(0);
    throw ProgramEnded{};
}

void Table::ReturnToHall() {
    if (!FindHall())
        EndProgram();
    mainForm_->showMinimized();
    RestoreHall();
    state.HandPrepared = false;
    CloseTable();
}

void Table::CloseTable() {
    state.InHand = false;
    state.ButtonLatch[2] = true;
    state.MyBidTurn = false;
    state.LandlordView = 0;
    state.TaskOn.fill(false);
    state.TaskTicks[Task::ConnectionWatch] = 0;
    StopPump();
    state.AwaitingLogin = false;
    for (QListWidget *list : mainForm_->Sysmsg)
        list->clear();
    // The socket close is immediate here, so there is nothing to wait for.
    socket_->Close();
    for (int v = 0; v < Views; ++v) {
        state.Player[static_cast<std::size_t>(v)].UserId.clear();
        state.Player[static_cast<std::size_t>(v)].Seat = 0;
        state.Profile[static_cast<std::size_t>(v)] = PlayerProfile{};
    }
    connection_->rings.Clear();
    mainForm_->showMinimized();
}

} // namespace drovash
