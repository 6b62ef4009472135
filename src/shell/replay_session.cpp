/*
 * Replays a saved hand on a real Table. ReadReplayFile loads the hand; Build makes a fresh
 * ReplaySocket over its entries, starts a Table on it with a launch line made from the hand's
 * header, and adds a ReplayBar whose controls drive the socket. A TableTimer ticks every 10 ms to
 * advance the socket, keep the sending controls off and fire Finished once the hand is fully
 * consumed. The speed reaches both the socket and the table's own clock and timers. Speed and
 * playing state survive a restart.
 */
#include "shell/replay_session.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "history/replay_socket.h"
#include "history/scaled_clock.h"
#include "history_views/replay_bar.h"
#include "net/table_timer.h"
#include "state/clock.h"
#include "video/no_video_link.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

namespace drovash {
namespace {

// Fast enough for 4× of the pump's 50 ms.
constexpr int ReplayTickMs = 10;
// Files larger than this are reported as damaged without being read.
constexpr qint64 ReplayFileAtMost = 64LL * 1024 * 1024;

} // namespace

// Returns the error text, or empty text on success; hand is changed only on success.
QString ReadReplayFile(const QString &path, HandFile &hand) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("无法打开牌局文件：") + path;
    if (file.size() > ReplayFileAtMost)
        return HandFileErrorText(HandFileError::Damaged);
    HandFileRead read = ReadHandFile(file.readAll());
    if (read.error != HandFileError::None)
        return HandFileErrorText(read.error);
    hand = std::move(read.hand);
    return {};
}

QString ReplayLaunchLine(const HandHeader &header) {
    // Fields the launch line cannot carry are left out of the replay's.
    auto field = [](QString text) { return text.remove(u'$').trimmed(); };
    // Builds thirteen "$"-ended fields that ParseLaunchLine accepts: server port 1 passes its
    // at-least-1 check, proxy type and port are 0, and the trailing "$" makes it a player line,
    // not a spectator's. Removing "$" from the account and room keeps them from splitting into
    // extra fields.
    return QStringLiteral("%1$00000000000000000000000000000000$127.0.0.1$1$%2$0$$0$$$0$"
                          "Drovash$Drovash$")
        .arg(field(header.account), field(header.room));
}

ReplaySession::ReplaySession(HandFile hand, TableOptions base)
    : hand_(std::move(hand)), base_(std::move(base)) {
    // The table runs on a ScaledClock over the base clock, or over an owned SteadyClock when the
    // base gives none.
    clock_ = base_.clock;
    if (!clock_) {
        ownClock_ = std::make_unique<SteadyClock>();
        clock_ = ownClock_.get();
    }
    tableClock_ = std::make_unique<ScaledClock>(*clock_);
    video_ = std::make_unique<NoVideoLink>();
    timer_ = std::make_unique<TableTimer>(ReplayTickMs, base_.manualTimers);
    timer_->Tick = [this] { Tick(); };
}

ReplaySession::~ReplaySession() {
    timer_->Stop();
    table_.reset(); // before the socket it reads from
}

void ReplaySession::Start() {
    Build();
}

void ReplaySession::Restart() {
    // Build destroys the table, and the bar asking for the restart sits on the table's main form.
    // Queuing lets that request return before anything is torn down.
    QMetaObject::invokeMethod(this, &ReplaySession::Build, Qt::QueuedConnection);
}

void ReplaySession::Build() {
    // The timer stops and the old table goes before the new socket replaces the one that table
    // reads from.
    timer_->Stop();
    bar_ = nullptr;
    finished_ = false;
    table_.reset();
    socket_ = std::make_unique<ReplaySocket>(hand_.entries, *clock_);
    TableOptions options = base_;
    options.clock = tableClock_.get();
    options.socket = socket_.get();
    options.videoSocket = video_.get();
    // A replay runs without the hall or a hands folder, alongside other instances, and never plays
    // by itself.
    options.hallDir = options.hallDir.isEmpty() ? noHall_.path() : options.hallDir;
    options.singleInstance = false;
    options.withoutHall = true;
    options.handsFolder.reset();
    options.webPanes = {};
    options.autoPlay = false;
    table_ = std::make_unique<Table>(options);
    if (!table_->Start(ReplayLaunchLine(hand_.header)))
        return;
    table_->state.Replaying = true;
    // The normal intervals are read once per build, before PaceTable divides them by the speed.
    pumpMs_ = table_->pump().TimerBong.Interval();
    flightMs_ = table_->trmMovePai().Interval();
    bar_ = new ReplayBar(&table_->mainForm());
    bar_->PlayPause = [this](bool play) {
        playing_ = play;
        play ? socket_->Play() : socket_->Pause();
        ShowBar();
    };
    bar_->Step = [this] {
        playing_ = false;
        socket_->Step();
        ShowBar();
    };
    bar_->SpeedChosen = [this](double speed) { SetSpeed(speed); };
    bar_->Restart = [this] { Restart(); };
    socket_->SetSpeed(speed_);
    PaceTable();
    // playing_ keeps its value across Restart, so a hand that was playing plays again from the
    // start.
    if (playing_)
        socket_->Play();
    bar_->show();
    ShowBar();
    KeepSendingControlsOff();
    timer_->Start();
}

void ReplaySession::SetSpeed(double speed) {
    speed_ = speed;
    if (socket_)
        socket_->SetSpeed(speed);
    PaceTable();
    ShowBar();
}

// The table's time runs at the replay's speed: its pump takes the frames as
// fast as they come, and the countdowns and the deal's cards keep pace.
void ReplaySession::PaceTable() {
    tableClock_->SetSpeed(speed_);
    if (!table_ || pumpMs_ <= 0)
        return;
    // Example: a 50 ms pump ticks every 12 ms at speed 4 and every 100 ms at speed 0.5, never
    // below 1 ms.
    table_->pump().TimerBong.SetInterval(std::max(1, static_cast<int>(pumpMs_ / speed_)));
    table_->trmMovePai().SetInterval(std::max(1, static_cast<int>(flightMs_ / speed_)));
}

void ReplaySession::ShowBar() {
    if (bar_)
        bar_->Show(socket_->Playing(), socket_->Speed(), socket_->Delivered(), socket_->Frames());
}

// The handlers offer the player's buttons as they did live; in a replay
// they stay off, so nothing is even tried.
void ReplaySession::KeepSendingControlsOff() {
    MainForm &form = table_->mainForm();
    for (std::size_t i = 0; i < 3; ++i)
        form.Operation[i]->setEnabled(false);
    for (PictureBox *bid : form.btnJiaofen)
        bid->setEnabled(false);
    for (const int button : {TableButton::Send, TableButton::QuickChat, TableButton::Start})
        form.AnNiu[static_cast<std::size_t>(button)]->setEnabled(false);
    form.Chat->setEnabled(false);
}

void ReplaySession::Tick() {
    if (!table_ || table_->Ended())
        return;
    const std::size_t before = socket_->Delivered();
    socket_->Advance();
    // A replay held at a turn is not an idle table.
    table_->state.IdleChecks = 0;
    // This runs on every tick, right after Advance has fed frames that may have turned the
    // controls back on.
    KeepSendingControlsOff();
    // The bar is redrawn when frames arrived, when the socket is at its end while still playing,
    // or when it is paused before the end.
    if (socket_->Delivered() != before || socket_->AtEnd() != !socket_->Playing())
        ShowBar();
    // finished_, reset by Build, makes Finished fire once per build.
    if (!finished_ && Over()) {
        finished_ = true;
        if (Finished)
            Finished();
    }
}

// Over is true only when every frame is delivered, the pump holds none back and the connection has
// no unread bytes, so the table has handled the whole hand.
bool ReplaySession::Over() {
    return table_ && socket_->AtEnd() && !table_->pump().Held() &&
           table_->connection().rings.UnreadBytes() == 0;
}

} // namespace drovash
