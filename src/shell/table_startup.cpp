// The start-up sequence of a table, run once when the hall starts the client.

#include "aids/player_aids.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/screen_metrics.h"
#include "display/table_layout.h"
#include "display/window_frame.h"
#include "history/hand_folder.h"
#include "protocol/outbound_frames.h"
#include "shell/hall_link.h"
#include "shell/program_folder.h"
#include "shell/table.h"

#include "shell/table_hall.h"
#include "sound/mixer_sound.h"
#include "video/table_video.h"

#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace drovash {
namespace {

constexpr auto FixedHallTitle = "Quenmere";
constexpr int RoomNameLong = 10;

// A failure inside start-up: the hall is restored and the client ends.
struct StartupFailed {};

// The proxy's user name and password travel one byte per character with a
// one-byte length.
bool ProxyCredentialsFit(const LaunchLine &line) {
    for (const QString *text : {&line.ProxyUser, &line.ProxyPassword}) {
        if (text->size() > 255)
            return false;
        for (QChar c : *text)
            if (c.unicode() > 0xFF)
                return false;
    }
    return true;
}

} // namespace

bool Table::Start(const QString &launchLine) {
    Guarded([&] {
        try {
            RunStartup(launchLine);
        } catch (const StartupFailed &) {
            hall_->RestoreHall();
            exits_->EndProgram();
        } catch (const std::exception &) {
            hall_->RestoreHall();
            exits_->EndProgram();
        }
    });
    return !Ended();
}

void Table::RunStartup(const QString &launchLine) {
    auto warn = [this](const QString &text) {
        if (options_.showWarning)
            options_.showWarning(text);
        else
            QMessageBox::warning(nullptr, QStringLiteral("警告"), text);
    };

    state.LeavePending = false;
    if constexpr (LogEnabled)
        GameLog.Open(InFolder(options_.logFolder.isEmpty() ? WritableFolder() : options_.logFolder,
                              QStringLiteral("\\log.txt")));
    if (options_.singleInstance && !TakeInstanceLock()) {
        warn(QStringLiteral("Drovash已经运行！"));
        hall_->RestoreHall();
        exits_->EndProgram();
    }
    state.AutoPlay = false;
    state.TurnTime = 20;
    frame_->ButtonsNormal = true;
    SizeWindow();
    // The rest of the table state starts from its initial values.
    const float unitX = state.UnitX, unitY = state.UnitY;
    state = TableState{};
    state.UnitX = unitX;
    state.UnitY = unitY;
    RestoreSoundSettings();
    LayOutFirst();

    if (launchLine.trimmed().isEmpty()) {
        warn(QStringLiteral("本游戏需从游戏大厅中启动！"));
        exits_->EndProgram();
    }
    const LaunchParse parse = ParseLaunchLine(launchLine);
    if (parse.error != LaunchError::None)
        throw StartupFailed{};
    launch = parse.line;
    hallLink_->SetTitle(launch.HallTitle);
    state.IsSpectator = launch.IsSpectator;
    state.ZeroTurnTime = launch.ZeroTurnTime;
    if (launch.IsSpectator)
        state.Profile[0].Spare5 = static_cast<ProfileAmount>(std::max(0.0, launch.SpectatorSeat));
    state.Player[0].UserId = launch.UserId;

    QLabel *location = mainForm_->Location;
    QFont font = location->font();
    if (state.UnitX < 1)
        font.setPointSize(10);
    if (launch.RoomName.size() > RoomNameLong)
        font.setPointSize(font.pointSize() - 2);
    location->setFont(font);
    location->setText(launch.RoomName);
    mainForm_->setWindowTitle(launch.RoomName.isEmpty()
                                  ? QStringLiteral("Drovash")
                                  : QStringLiteral("Drovash - ") + launch.RoomName);

    video_->Login(launch.ServerHost, launch.UserId, launch.SessionToken.toLatin1());

    mainForm_->Sysmsg[0]->clear();
    mainForm_->ShowSystemLine(0, QStringLiteral("正在连接服务器..."));

    pump_->Stop();
    state.GameStream = true;
    // Before connecting: from here on the seat is the server's to name, and a seat learnt
    // while start-up still runs is kept.
    state.Player[0].Seat = 0;

    const auto login =
        BuildLoginFrame(launch.UserId.toStdString(), launch.SessionToken.toStdString());
    if (!login || launch.UserId.toLatin1() != launch.UserId.toUtf8() ||
        launch.SessionToken.toLatin1() != launch.SessionToken.toUtf8())
        throw StartupFailed{};
    state.LoginFrame = *login;
    if (launch.ProxyType == ProxySocks5 && !ProxyCredentialsFit(launch))
        throw StartupFailed{};

    starting_ = true;
    ConnectToServer();
    if (launch.ProxyType != ProxySocks5)
        starting_ = false;

    PaintSurfaceFirst();
    mainForm_->show();
    if (state.ZeroTurnTime) {
        mainForm_->setWindowTitle(launch.WindowCaption);
        state.TurnTime = 0;
    } else {
        hallLink_->SetTitle(QString::fromLatin1(FixedHallTitle));
    }
    LayOutSecond();
    if (options_.autoPlay) {
        state.AutoPlayInView = true;
        state.AutoPlay = true;
        state.TurnTime = 0;
    }
    aids_->autoPlayBadge.Show(state.AutoPlay);
    state.Reconnected = false;
    hallLink_->Hook();
    QTimer::singleShot(0, this, [this] { AfterStartup(); });
}

// What the first seconds do not need waits for the event loop's first pass
// after the start-up, with the window up and the connection under way.
void Table::AfterStartup() {
    // Nothing sounds before the seat, and opening the device takes a while.
    if (mixer_) {
        mixer_->InitSound();
        if (state.MusicOn)
            mixer_->StartMusic();
    }
    // Old hands go once a run, long before the first new one is written.
    if (options_.handsFolder && !handsPruned_) {
        handsPruned_ = true;
        PruneHands(*options_.handsFolder, QDateTime::currentMSecsSinceEpoch(),
                   ReadKeepLimits(settingsFolder_));
    }
}

void Table::LayOutFirst() {
    ids_ = InitPictureIds(LargePictureMode(state.UnitX), savedSound_.fourColourDeck);
    const Units units{state.UnitX, state.UnitY};
    PlaceSurface(*mainForm_, units);
    LayoutFirstPass(*mainForm_, units, *pictures_, ids_);
    state.ButtonLatch.fill(false);
    state.ButtonLatch[TableButton::Start] = true; // the start button waits for the local seat
}

// The surface's pictures, decoded on another thread since the table was
// made, are waited for only here, after the connect and before anything is
// drawn.
void Table::PaintSurfaceFirst() {
    PaintSurface(*mainForm_, Units{state.UnitX, state.UnitY}, *pictures_);
    // Only the full-size table has the player's second cloth.
    if (savedSound_.blueCloth && state.UnitX == 1.0f)
        mainForm_->Pic1->SetPicture(pictures_->Skin("table_blue"));
}

void Table::LayOutSecond() {
    LayoutSecondPass(*mainForm_, Units{state.UnitX, state.UnitY}, *pictures_, ids_);
    video_->LayOut();
    aids_->Place(Units{state.UnitX, state.UnitY}, mainForm_->devicePixelRatioF());
    aids_->counter.SetFourColour(savedSound_.fourColourDeck);
    video_->StartCamera();
}

bool Table::TakeInstanceLock() {
    instanceLock_ = std::make_unique<QLockFile>(options_.hallDir + QStringLiteral("/drovash.lock"));
    instanceLock_->setStaleLockTime(0);
    return instanceLock_->tryLock(0);
}

QSize Table::ScreenSize() const {
    QSize screen = options_.screen.value_or(QSize(1280, 1024));
    if (!options_.screen)
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            screen = primary->size();
    return screen;
}

void Table::SizeWindow() {
    const TableGeometry geometry = TableGeometryForScreen(ScreenSize());
    mainForm_->setGeometry(geometry.window);
    mainForm_->setFixedSize(geometry.window.size());
    mainForm_->Pic1->setGeometry(geometry.surface);
    if (geometry.framedWidth || geometry.framedHeight)
        frame_->PaintFrame(geometry.framedWidth, geometry.framedHeight);
    state.UnitX = geometry.UnitX;
    state.UnitY = geometry.UnitY;
}

void Table::ConnectToServer() {
    if (launch.ProxyType == ProxyDirect)
        ConnectDirect();
    else if (launch.ProxyType == ProxySocks5)
        StartProxy(); // it starts the pump once the tunnel stands
    // Any other proxy type makes no connection at all.
}

void Table::ConnectDirect() {
    socket_->Connect(launch.ServerHost, static_cast<std::uint16_t>(launch.ServerPort));
    pump_->Start();
    state.TaskOn[Task::ConnectWait] = true;
    state.TaskTicks[Task::ConnectWait] = 0;
}

} // namespace drovash
