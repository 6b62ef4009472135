/*
 * Runs one table's video from start to end. Login hands the relay address, account and token to
 * the P2PSocket, and each relay login links the seated opponents to peer slots. Captured local
 * frames go to every linked slot: full-stream slots get each frame, others only while the throttle
 * allows. Arriving frames are routed to view 1 or 2, and only the newest one is decoded, at most
 * once per screen refresh. The shared video_ record holds the last frame, shown and closed flags
 * and throttle counts of each view; panes, command bars, enlarged windows and photos all read it.
 */
#include "video/table_video.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/table_layout.h"
#include "display/table_windows.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "video/camera_switch.h"
#include "video/frame_codec.h"
#include "video/p2p_socket.h"
#include "video/peer_rules.h"
#include "video/photo.h"
#include "video/video_capture.h"
#include "video/video_show.h"
#include "video/zoom_window.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace drovash {

namespace {

// The delay of each pane's repaint timer; RepaintTick stops the timer, so each Start gives one
// repaint after 30 ms.
constexpr int RepaintMs = 30;
constexpr int ZoomRepaintMs = 100;
// Set on the capture at each camera start, and sent to peers as the setting when no capture exists
// yet.
constexpr int CaptureSettingNormal = 2;
constexpr auto NoCameraLine = "您没有视频设备或您的视频源正在使用。";
constexpr auto PhotoTakenLine = "照相成功,照片保存在本机相册中。";
constexpr auto PhotoFailedLine = "照相失败,照片没有保存。";

// Turns a view, slot or command index into the unsigned index the arrays take.
std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Views 1 and 2 are the opponents; view 0 is the local player.
bool IsView(int view) {
    return view == 1 || view == 2;
}

QString Number(int n) {
    return QString::number(n);
}

} // namespace

TableVideo::TableVideo(TableState &table, MainForm &form, PictureCache &pictures,
                       const Clock &clock, P2PSocket &socket, TableVideoSettings settings,
                       TableVideoHooks hooks)
    : Timer_Zoom(ZoomRepaintMs, settings.manualTimers), table_(table), form_(form),
      pictures_(pictures), clock_(clock), socket_(socket), settings_(std::move(settings)),
      hooks_(std::move(hooks)) {
    // With no settings folder the camera starts on; otherwise the stored switch decides.
    video_.CameraOn =
        settings_.settingsFolder.isEmpty() || ReadCameraSwitch(settings_.settingsFolder);
    // decodeSeconds_ is one screen refresh, capped at 120 Hz: 60 Hz gives about 0.0167 s, 144 Hz
    // gives 1/120, about 0.0083 s. With no screen, or a rate below 1, the initial value stays.
    if (const QScreen *screen = form_.screen(); screen && screen->refreshRate() >= 1)
        decodeSeconds_ = 1.0 / std::min<double>(screen->refreshRate(), 120);
    // The switch's faces are painted once: off and on, each normal and hovered.
    for (const bool on : {false, true})
        for (const bool hover : {false, true})
            switchFaces_[At((on ? 2 : 0) + (hover ? 1 : 0))] = CameraSwitchFace(
                pictures_.Picture(VideoCommandPicture(VideoCommand::CameraSwitch, hover)), on);
    QWidget *surface = form_.Pic1;
    // Black backs for views 0 to 2; the back of view 0 sits behind the local preview.
    for (int v = 0; v < 3; ++v) {
        auto *back = new PictureBox(QStringLiteral("PicLocal%1").arg(v), surface);
        QPalette black = back->palette();
        black.setColor(QPalette::Window, Qt::black);
        back->setPalette(black);
        back->setAutoFillBackground(true);
        back->hide();
        connect(back, &PictureBox::mouseMoved, this, [this] { NormalFaces(); });
        PicLocal[At(v)] = back;
    }
    // Only indices 1 and 2 of the pane, reopen box and timer arrays are filled; index 0 is the
    // local player, whose preview belongs to the capture.
    for (int v = 1; v <= 2; ++v) {
        auto *pane = new VideoShow(v, surface);
        pane->setObjectName(QStringLiteral("vshow1_%1").arg(v));
        pane->hide();
        connect(pane, &VideoShow::PaneClicked, this, [this](int view) {
            if (hooks_.addressChat)
                hooks_.addressChat(view);
        });
        // Hovering an opponent's pane resets every hovered face before the player card shows.
        connect(pane, &VideoShow::PaneMouseMoved, this, [this](int view) {
            NormalFaces();
            if (hooks_.showPlayerCard)
                hooks_.showPlayerCard(view);
        });
        vshow1[At(v)] = pane;

        auto *reopen = new PictureBox(QStringLiteral("ImgShow%1").arg(v), surface);
        reopen->SetPicture(pictures_.Picture(ReopenPicture));
        reopen->setScaledContents(true);
        reopen->hide();
        connect(reopen, &PictureBox::clicked, this, [this, v](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                ImgShowClick(v);
        });
        // The reopen box takes its hover picture here; NormalFaces puts the plain picture back.
        connect(reopen, &PictureBox::mouseMoved, this, [this, reopen] {
            NormalFaces();
            reopen->SetPicture(pictures_.Picture(ReopenHoverPicture));
        });
        ImgShow[At(v)] = reopen;

        auto timer = std::make_unique<TableTimer>(RepaintMs, settings_.manualTimers);
        timer->Tick = [this, v] { RepaintTick(v); };
        vshowTimers_[At(v)] = std::move(timer);
        // FrameArrived sets this timer's interval before each start, from the time left until the
        // next decode is allowed.
        auto decode = std::make_unique<TableTimer>(1, settings_.manualTimers);
        decode->Tick = [this, v] { DecodeNewest(v); };
        decodeTimers_[At(v)] = std::move(decode);
        // With a last decode far in the past, the wait for the first frame is negative, so it
        // decodes at once.
        lastDecode_[At(v)] = -1.0e9;
    }
    // Only indices that VideoCommandAt knows get a box; the others stay null, which is why LayOut
    // and NormalFaces check them.
    for (int i = 0; i < VideoCommands; ++i) {
        const auto target = VideoCommandAt(i);
        if (!target)
            continue;
        auto *command = new PictureBox(QStringLiteral("ImCmd%1").arg(i), surface);
        ImCmd[At(i)] = command;
        command->SetPicture(CommandFace(i, false));
        command->setScaledContents(true);
        command->hide();
        connect(command, &PictureBox::clicked, this, [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                ImCmdClick(i);
        });
        connect(command, &PictureBox::mouseMoved, this, [this, i] { CommandHover(i); });
    }
    // Moving over the bare table ends any hover: plain faces return and the name label hides.
    connect(form_.Pic1, &PictureBox::mouseMoved, this, [this] { NormalFaces(); });

    Timer_Zoom.Tick = [this] { ZoomTick(); };
    connect(&socket_, &P2PSocket::ServerStateChanged, this, &TableVideo::ServerStateChanged);
    connect(&socket_, &P2PSocket::PeerRequest, this, &TableVideo::PeerRequest);
    connect(&socket_, &P2PSocket::FrameArrived, this, &TableVideo::FrameArrived);
    // Any change of a peer's state makes each shown pane check whether its stream still runs.
    connect(&socket_, &P2PSocket::PeerStateChanged, this, [this] { DimStoppedStreams(); });
}

TableVideo::~TableVideo() = default;

// Places every widget at its design rectangle scaled by the table's units, so it has to run again
// when the units change.
void TableVideo::LayOut() {
    const Units units{table_.UnitX, table_.UnitY};
    const auto place = [units](QWidget *widget, QRectF design) {
        widget->setGeometry(Scaled(design, units));
    };
    for (int v = 0; v < 3; ++v)
        place(PicLocal[At(v)], PaneBackPlace(v));
    for (int v = 1; v <= 2; ++v) {
        place(vshow1[At(v)], PanePlace(v));
        place(ImgShow[At(v)], ReopenPlace(v));
    }
    for (int i = 0; i < VideoCommands; ++i)
        if (ImCmd[At(i)])
            place(ImCmd[At(i)], VideoCommandPlace(i));
    // The switch stays within reach while the camera is off.
    ImCmd[CameraSwitchCommand]->show();
    // Raised so the switch stays above the panes and backs drawn after it.
    ImCmd[CameraSwitchCommand]->raise();
}

// --- Signalling -------------------------------------------------------------

void TableVideo::Login(const QString &host, const QString &account, const QByteArray &token) {
    // Kept so that NextTable can log in again with the same values.
    relayHost_ = host;
    relayAccount_ = account;
    relayToken_ = token;
    video_.AtTable = true;
    socket_.SetVideoServerHost(host);
    socket_.SetVideoServerPort(settings_.port);
    // The slot count is set before the login, so the relay reports the slots this class indexes (1
    // to PeerSlotCount).
    socket_.SetPeerSlots(PeerSlotCount);
    // Cleared so that the next kVideoLoggedIn counts as a fresh login and runs CatchUp.
    video_.VideoLoggedIn = false;
    socket_.VideoLogin(account, token);
}

void TableVideo::ServerStateChanged(int serverState) {
    if (serverState == kVideoLoggedIn) {
        Log(QStringLiteral("用户登陆FWQ成功"));
        // The relay keeps no link of a connection that closed: every login, the first or one
        // after the connection was lost, links the players seated so far.
        if (!video_.VideoLoggedIn) {
            // Once set, CatchUpDone stays set, so from now on LinkPlayer links each newly seated
            // player at once.
            video_.CatchUpDone = true;
            CatchUp();
        }
        video_.VideoLoggedIn = true;
        return;
    }
    // Every state other than logged in counts as lost: panes dim, and the slots still held are
    // logged.
    video_.VideoLoggedIn = false;
    DimStoppedStreams();
    if (!Logging())
        return;
    Log(QStringLiteral("与FWQ断开连接"));
    for (int slot = 1; slot <= socket_.PeerSlots(); ++slot)
        if (!socket_.UserID(slot).isEmpty())
            Log(QStringLiteral("断开连接时的状态：") + Number(slot) + QLatin1Char('-') +
                socket_.UserID(slot));
}

// The opponents who sat down before the video login.
void TableVideo::CatchUp() {
    // Links views 1 and 2 (fewer if the socket has fewer slots), each searching for a slot from
    // slot 1 on.
    for (int view = 1; view <= socket_.PeerSlots() && view <= 2; ++view)
        Link(view, 1, true);
}

// Before the first login's catch-up nothing is linked here; CatchUp covers those players later.
void TableVideo::LinkPlayer(int view) {
    if (IsView(view) && video_.CatchUpDone)
        Link(view, view, false);
}

// The chosen slot comes from SlotToLink, given the account, the first slot to try and a snapshot
// of all slots; LinkPlayer passes the view as first slot, CatchUp passes 1. A player with no
// account is not linked.
void TableVideo::Link(int view, int firstSlot, bool catchUp) {
    const QString account = table_.Player[At(view)].UserId;
    if (account.isEmpty())
        return;
    // Entry s-1 of the snapshot holds slot s, with its account and state.
    PeerSlots peers;
    for (int s = 1; s <= PeerSlotCount; ++s)
        peers[At(s - 1)] = {socket_.UserID(s), socket_.PeerState(s)};
    // Only logs whether the account already holds a slot; the choice itself is made by SlotToLink
    // below.
    if (Logging() && !catchUp) {
        Log(QStringLiteral("编号-") + Number(view) + QLatin1Char('-') + account);
        for (int s = 1; s <= PeerSlotCount; ++s)
            if (peers[At(s - 1)].account == account) {
                Log(QStringLiteral("编号(已经存在，调整)-") + Number(s));
                Log(QStringLiteral("编号(调整赋值)-") + Number(s));
                break;
            }
    }
    // Slot 0 means no slot can take the account, and nothing is sent.
    const int slot = SlotToLink(account, firstSlot, peers);
    if (slot == 0)
        return;
    const QString tail = Logging() ? Number(slot) + QLatin1Char('-') + account : QString();
    // Logged when the chosen slot holds another account, or none.
    if (Logging() && !catchUp && peers[At(slot - 1)].account != account)
        Log(QStringLiteral("新编号条件 ") + peers[At(slot - 1)].account + QLatin1Char('-') +
            account);
    if (Logging())
        Log((catchUp ? QStringLiteral("补充连接-") : QStringLiteral("请求视频-")) + tail);
    socket_.ConnectPeer(account, slot);
    if (Logging() && catchUp)
        Log(QStringLiteral("补充发送请求视频-") + tail);
}

// Drops every slot holding the account, so a slot held twice is dropped twice over; outside a
// relay login, or for an empty account, nothing happens.
void TableVideo::UnlinkAccount(const QString &account) {
    if (!video_.VideoLoggedIn || account.isEmpty())
        return;
    for (int slot = 1; slot <= PeerSlotCount; ++slot)
        if (socket_.UserID(slot) == account)
            socket_.DropPeer(slot);
}

// Both request kinds get the same answer: the capture format, its setting as one byte, and the
// last local frame. With no capture yet the format is empty and the setting normal, and the frame
// may be empty, which the peer takes as no picture.
void TableVideo::PeerRequest(int code, int slot) {
    if (code != kRequestFirstFrames && code != kRequestFullStream)
        return;
    const QByteArray format = capture_ ? capture_->CaptureFormat() : QByteArray();
    const int setting = capture_ ? capture_->CaptureSetting() : CaptureSettingNormal;
    socket_.SendFormat(format, slot);
    socket_.SendSetting(QByteArray(1, static_cast<char>(setting)), slot);
    socket_.SendFrame(video_.LastFrames[0], slot);
}

// --- Frames -----------------------------------------------------------------

// Opening a camera takes a while; its answer comes to CameraOpened. Asked again meanwhile, or
// with the camera running, nothing changes.
void TableVideo::StartCamera() {
    // Refused when the camera is switched off, the player is not at a table, the camera already
    // runs, or an opening is under way.
    if (!video_.CameraOn || !video_.AtTable || table_.VideoReady ||
        (capture_ && capture_->IsOpening()))
        return;
    // The capture is made once and kept, so its signals are connected only once.
    if (!capture_) {
        CaptureSettings capture;
        capture.source = settings_.source;
        capture.playerName = table_.Player[0].UserId;
        capture.manualTimer = settings_.manualTimers;
        capture_ = MakeCapture(capture, clock_, form_.Pic1);
        capture_->Preview()->setObjectName(QStringLiteral("vcap1"));
        connect(capture_.get(), &VideoCapture::Opened, this, &TableVideo::CameraOpened);
        connect(capture_.get(), &VideoCapture::FrameCaptured, this, &TableVideo::FrameCaptured);
        connect(capture_.get(), &VideoCapture::MouseMoved, this, [this] {
            NormalFaces();
            if (hooks_.showPlayerCard)
                hooks_.showPlayerCard(0);
        });
    }
    VideoShow *preview = capture_->Preview();
    preview->hide();
    capture_->ResetCapture();
    // The preview covers the local player's picture, shortened at the bottom by 7 units: with
    // UnitX 2 it is 14 pixels shorter.
    const QRect picture = form_.Tou[0]->geometry();
    preview->setGeometry(picture.left(), picture.top(), picture.width(),
                         picture.height() - static_cast<int>(7 * table_.UnitX));
    capture_->SetPreviewOn(true);
    capture_->SetStreamOn(true);
    capture_->SetMirrored(false);
    capture_->SetCaptureSetting(CaptureSettingNormal);
    // A nonzero result is a failure known at once; it takes the same path as an answer that comes
    // later.
    if (const int failed = capture_->OpenCapture())
        CameraOpened(failed);
}

// Result 0 is an open camera: the local back, preview and bar show. Any other result leaves
// VideoReady false and shows the no-camera line.
void TableVideo::CameraOpened(int result) {
    VideoShow *preview = capture_->Preview();
    if (result == 0) {
        table_.VideoReady = true;
        PicLocal[0]->show();
        PicLocal[0]->raise();
        preview->show();
        preview->raise();
        ShowBar(0, true);
        return;
    }
    table_.VideoReady = false;
    preview->hide();
    form_.ShowSystemLine(QString::fromUtf8(NoCameraLine));
}

// Nothing is filmed or sent any more; the local picture shows again, and the peers get an empty
// frame, which takes their pane of this player away.
void TableVideo::StopCamera() {
    if (capture_) {
        capture_->StopCapture();
        capture_->CloseCapture();
        capture_->Preview()->hide();
    }
    // Every slot at kPeerLinked or beyond gets an empty frame; a slot that is less than linked is
    // skipped.
    table_.VideoReady = false;
    video_.LastFrames[0].clear();
    PicLocal[0]->hide();
    ShowBar(0, false);
    CloseLocalWindow();
    for (int slot = 1; slot <= socket_.PeerSlots() && slot <= PeerSlotCount; ++slot)
        if (socket_.PeerState(slot) >= kPeerLinked)
            socket_.SendFrame(QByteArray(), slot);
}

void TableVideo::ToggleCamera() {
    // The switch is stored before it takes effect, and its face is redrawn because CommandFace
    // reads CameraOn.
    video_.CameraOn = !video_.CameraOn;
    if (!settings_.settingsFolder.isEmpty())
        WriteCameraSwitch(settings_.settingsFolder, video_.CameraOn);
    ImCmd[CameraSwitchCommand]->SetPicture(CommandFace(CameraSwitchCommand, false));
    if (video_.CameraOn)
        StartCamera();
    else
        StopCamera();
}

// The frame is kept as LastFrames[0] for peer requests and the local enlarged window. A
// full-stream slot gets every frame; a slot that is only linked gets one while ThrottledFrameGoes
// allows it for that slot's count.
void TableVideo::FrameCaptured(const QByteArray &frame) {
    video_.LastFrames[0] = frame;
    const bool logging = Logging();
    if (logging)
        Log(QStringLiteral("[发送数据时状态：]:") + SlotLine(1) + QLatin1Char(' ') + SlotLine(2));
    for (int slot = 1; slot <= socket_.PeerSlots() && slot <= PeerSlotCount; ++slot) {
        const int state = socket_.PeerState(slot);
        if (state < kPeerLinked)
            continue;
        // A reference, so ThrottledFrameGoes can update the slot's count; ForgetView sets it back
        // to 0.
        std::int16_t &sent = video_.SentFrames[At(slot - 1)];
        if (state == kPeerFull) {
            if (logging)
                Log(QStringLiteral("[发送数据to]:") + SlotLine(slot));
            socket_.SendFrame(frame, slot);
        } else if (ThrottledFrameGoes(sent)) {
            if (logging)
                Log(QStringLiteral("[发送前") + Number(sent) + QStringLiteral("桢数据to]:") +
                    SlotLine(slot));
            socket_.SendFrame(frame, slot);
        }
    }
    // The local enlarged window gets the raw frame, not a decoded picture.
    if (ZoomWindowForm *local = ZoomWindow(0); local && local->IsOpen())
        local->ShowFrame(frame);
}

// Slots outside 1 to PeerSlotCount are ignored. RouteArrivedFrame picks the view from the slot's
// account and state, the two opponents' accounts and the closed panes; view 0 drops the frame.
void TableVideo::FrameArrived(int slot, const QByteArray &frame) {
    if (slot < 1 || slot > PeerSlotCount)
        return;
    if (Logging()) {
        Log(QStringLiteral("[rcv]:") + Number(slot));
        for (int s = 1; s <= PeerSlotCount; ++s)
            Log(SlotLine(s));
        Log(QStringLiteral(" gameusername=") + table_.Player[0].UserId);
        Log(QStringLiteral("Get "));
    }
    const ArrivedFrame route =
        RouteArrivedFrame({socket_.UserID(slot), socket_.PeerState(slot)}, table_.Player[1].UserId,
                          table_.Player[2].UserId, {video_.PaneClosed[1], video_.PaneClosed[2]});
    if (route.view == 0)
        return;
    const int v = route.view;
    // An empty frame is a peer without a picture (no camera, or it was switched off): its pane
    // goes, and the player's own picture shows again.
    if (frame.isEmpty()) {
        DropUndecoded(v);
        if (route.store)
            video_.LastFrames[At(v)].clear();
        if (route.show && video_.PaneShown[At(v)]) {
            HideView(v);
            video_.PaneShown[At(v)] = false;
        }
        return;
    }
    // A frame that is not shown, for example in a closed pane, is only stored when the route says
    // so; reopening the pane draws it.
    if (!route.show) {
        if (route.store)
            video_.LastFrames[At(v)] = frame;
        return;
    }
    // Only the newest frame of a view waits; a newer one overwrites it.
    undecoded_[At(v)] = frame;
    // Example: last decode at 10.000 s, one refresh 0.0167 s, now 10.010 s gives a wait of 0.0067
    // s and a 7 ms timer; at 10.020 s the wait is negative and the frame decodes now.
    const double wait = lastDecode_[At(v)] + decodeSeconds_ - clock_.Now();
    if (wait <= 0)
        return DecodeNewest(v);
    TableTimer &decode = *decodeTimers_[At(v)];
    if (decode.IsActive())
        return; // the newest frame waits for its turn in place of the older one
    // Rounding up, with at least 1 ms, so the timer never fires before the refresh has passed.
    decode.SetInterval(std::max(1, static_cast<int>(std::ceil(wait * 1000))));
    decode.Start();
}

// The newest frame of a view, decoded once for the pane and its enlarged window alike. Bytes
// that are no picture open nothing and are not kept.
void TableVideo::DecodeNewest(int view) {
    // The timer stops first, so a tick still pending cannot decode the same view again.
    decodeTimers_[At(view)]->Stop();
    // The frame is taken and its place left empty, so a later call with nothing waiting returns at
    // once.
    const QByteArray frame = std::exchange(undecoded_[At(view)], QByteArray());
    if (frame.isEmpty())
        return;
    // The time is set before decoding, so a frame that fails to decode also uses up its refresh.
    lastDecode_[At(view)] = clock_.Now();
    const QImage picture = DecodeFrame(frame);
    if (picture.isNull())
        return;
    // Only frames that decode replace the view's last frame, which repaints and photos use.
    video_.LastFrames[At(view)] = frame;
    VideoShow *pane = vshow1[At(view)];
    // A closed pane is hidden but keeps PaneShown true, so it stays hidden here until
    // ImgShowClick.
    if (pane->isHidden() && !video_.PaneShown[At(view)]) {
        ShowView(view);
        vshowTimers_[At(view)]->Start();
        video_.PaneShown[At(view)] = true;
    }
    pane->ShowPicture(picture);
    if (ZoomWindowForm *zoom = ZoomWindow(view); zoom && zoom->IsOpen())
        zoom->ShowPicture(picture);
}

// Drops a view's waiting frame and its pending decode together.
void TableVideo::DropUndecoded(int view) {
    decodeTimers_[At(view)]->Stop();
    undecoded_[At(view)].clear();
}

// A pane whose stream stopped (the relay is lost, or its peer's link ended) keeps its last
// picture dimmed, so the player sees that it no longer moves.
void TableVideo::DimStoppedStreams() {
    // A view counts as linked if any slot holds its player's account at kPeerLinked or beyond; it
    // dims when unlinked or when the relay login is lost. Panes that were never shown are skipped.
    for (int v = 1; v <= 2; ++v) {
        if (!video_.PaneShown[At(v)])
            continue;
        bool linked = false;
        for (int slot = 1; slot <= PeerSlotCount; ++slot)
            linked = linked || (socket_.UserID(slot) == table_.Player[At(v)].UserId &&
                                socket_.PeerState(slot) >= kPeerLinked);
        if (!video_.VideoLoggedIn || !linked)
            vshow1[At(v)]->SetDimmed(true);
    }
}

// Single shot: the timer stops on each tick, and hidden panes are not drawn.
void TableVideo::RepaintTick(int view) {
    vshowTimers_[At(view)]->Stop();
    VideoShow *pane = vshow1[At(view)];
    // One decode is enough: the pane keeps the picture and repaints it itself. A stopped
    // stream stays dimmed.
    if (!pane->isVisible())
        return;
    // The dim state read before drawing is put back after, so a repaint never lights up a stopped
    // stream.
    const bool dimmed = pane->IsDimmed();
    pane->DrawFrame(video_.LastFrames[At(view)]);
    pane->SetDimmed(dimmed);
}

// Each pane repaints once, RepaintMs after this call.
void TableVideo::RepaintPanes() {
    for (int v = 1; v <= 2; ++v)
        vshowTimers_[At(v)]->Start();
}

// --- Panes and their bars ---------------------------------------------------

void TableVideo::ImCmdClick(int index) {
    const auto button = VideoCommandAt(index);
    if (!button)
        return;
    switch (button->command) {
    case VideoCommand::Album:
        return OpenAlbum();
    case VideoCommand::Enlarge:
        return OpenZoom(button->view);
    case VideoCommand::Photo:
        return TakePhotoOf(button->view);
    case VideoCommand::MusicBox:
        if (hooks_.openMusicBox)
            hooks_.openMusicBox();
        return;
    case VideoCommand::ClosePane:
        return ClosePane(button->view);
    case VideoCommand::CameraSwitch:
        return ToggleCamera();
    }
}

// Closing twice does nothing. The waiting frame is dropped, but LastFrames stays so reopening has
// a picture.
void TableVideo::ClosePane(int view) {
    if (video_.PaneClosed[At(view)])
        return;
    video_.PaneClosed[At(view)] = true;
    DropUndecoded(view);
    HideView(view);
    ImgShow[At(view)]->show();
    ImgShow[At(view)]->raise();
}

// The pane of an opponent comes in front with its frame and bar.
void TableVideo::ShowView(int view) {
    // ImgKuang is the frame around the view's picture, shown with the pane.
    form_.ImgKuang[At(view)]->show();
    PicLocal[At(view)]->show();
    PicLocal[At(view)]->raise();
    vshow1[At(view)]->show();
    vshow1[At(view)]->raise();
    ShowBar(view, true);
}

// The pane of a view leaves the table with its frame, bar and window.
void TableVideo::HideView(int view) {
    // Also closes the view's enlarged window, if one was made.
    PicLocal[At(view)]->hide();
    vshow1[At(view)]->hide();
    form_.ImgKuang[At(view)]->hide();
    ShowBar(view, false);
    if (ZoomWindowForm *zoom = ZoomWindow(view))
        zoom->Close();
}

// The camera switch is not part of the bar: it stays while the camera is off.
void TableVideo::ShowBar(int view, bool shown) {
    // Only buttons of this view; the camera switch always keeps its own visibility.
    for (int i = 0; i < VideoCommands; ++i)
        if (const auto button = VideoCommandAt(i);
            button && button->view == view && i != CameraSwitchCommand) {
            ImCmd[At(i)]->setVisible(shown);
            if (shown)
                ImCmd[At(i)]->raise();
        }
}

// A view's pane closes and its video state starts over (the player left).
void TableVideo::ForgetView(int view) {
    // SentFrames uses view-1 because slot v was linked for view v: the throttle count starts over
    // with the view. LastFrames is left to the callers.
    DropUndecoded(view);
    HideView(view);
    ImgShow[At(view)]->hide();
    video_.SentFrames[At(view - 1)] = 0;
    video_.PaneShown[At(view)] = false;
    video_.PaneClosed[At(view)] = false;
}

// Reopens a closed pane; the repaint timer draws the last frame kept for it.
void TableVideo::ImgShowClick(int view) {
    if (!IsView(view))
        return;
    video_.PaneClosed[At(view)] = false;
    ImgShow[At(view)]->hide();
    ShowView(view);
    vshowTimers_[At(view)]->Start();
}

// Faces reset first, so only one button looks hovered. The button is not null, since hover comes
// only from boxes that were made.
void TableVideo::CommandHover(int index) {
    NormalFaces();
    const auto button = VideoCommandAt(index);
    PictureBox *command = ImCmd[At(index)];
    command->SetPicture(CommandFace(index, true));
    const QString name = VideoCommandName(button->command);
    if (name.isEmpty())
        return;
    // Made at the first hover: its style sheet is dear, and no start needs it.
    if (!CommandName) {
        CommandName = new QLabel(form_.Pic1);
        CommandName->setObjectName(QStringLiteral("CommandName"));
        CommandName->setTextFormat(Qt::PlainText);
        CommandName->setStyleSheet(QStringLiteral(
            "background-color: #ffffe1; color: black; border: 1px solid #606060; padding: 0 2px;"));
    }
    CommandName->setText(name);
    CommandName->adjustSize();
    const QRect at = command->geometry();
    // Beside the local column, under an opponent's bar.
    const QPoint place =
        button->view == 0 ? at.topRight() + QPoint(3, 0) : QPoint(at.left(), at.bottom() + 3);
    CommandName->move(place);
    CommandName->show();
    CommandName->raise();
}

// Every command box and both reopen boxes take their plain face, and the name label hides.
void TableVideo::NormalFaces() {
    for (int i = 0; i < VideoCommands; ++i)
        if (VideoCommandAt(i))
            ImCmd[At(i)]->SetPicture(CommandFace(i, false));
    for (int v = 1; v <= 2; ++v)
        ImgShow[At(v)]->SetPicture(pictures_.Picture(ReopenPicture));
    if (CommandName)
        CommandName->hide();
}

// The camera switch uses the faces painted in the constructor, chosen by CameraOn and hover; other
// commands use the cached picture.
QPixmap TableVideo::CommandFace(int index, bool hover) const {
    const auto button = VideoCommandAt(index);
    if (button->command == VideoCommand::CameraSwitch)
        return switchFaces_[At((video_.CameraOn ? 2 : 0) + (hover ? 1 : 0))];
    return pictures_.Picture(VideoCommandPicture(button->command, hover));
}

// --- Enlarged windows -------------------------------------------------------

void TableVideo::OpenZoom(int view) {
    // A view's window is made at the first Enlarge and reused after; FollowTable gives it the
    // table rectangle whenever it needs one.
    auto &zoom = zoom_[At(view)];
    if (!zoom) {
        zoom = std::make_unique<ZoomWindowForm>(static_cast<drovash::ZoomWindow>(view), pictures_,
                                                Units{table_.UnitX, table_.UnitY}, &form_);
        zoom->FollowTable([this, &window = *zoom] { return TableRectFor(window, form_); });
        connect(zoom.get(), &ZoomWindowForm::SizeChanged, this, [this](int which) {
            video_.ZoomView = which;
            // A resize makes that window the one Timer_Zoom redraws.
            Timer_Zoom.Start();
        });
    }
    zoom->Open(TableRectFor(*zoom, form_));
    video_.ZoomView = view;
    Timer_Zoom.Start();
}

// Only the last opened or resized window is drawn, once, ZoomRepaintMs after the Start.
void TableVideo::ZoomTick() {
    Timer_Zoom.Stop();
    const int view = video_.ZoomView;
    if (view < 0 || view > 2)
        return;
    if (ZoomWindowForm *zoom = ZoomWindow(view); zoom && zoom->IsOpen())
        zoom->DrawFrame(video_.LastFrames[At(view)]);
}

// Closes the local window only if it was ever made.
void TableVideo::CloseLocalWindow() {
    if (ZoomWindowForm *local = ZoomWindow(0))
        local->Close();
}

void TableVideo::CloseEnlargedWindows() {
    for (int v = 0; v < 3; ++v)
        if (ZoomWindowForm *zoom = ZoomWindow(v))
            zoom->Close();
}

// --- Photos -----------------------------------------------------------------

void TableVideo::TakePhotoOf(int view) {
    // The photo is the view's last kept frame, stamped with the current time; an empty error means
    // it was saved.
    const PhotoResult photo =
        TakePhoto(settings_.photoFolder, video_.LastFrames[At(view)], QDateTime::currentDateTime());
    form_.ShowSystemLine(
        QString::fromUtf8(photo.error.isEmpty() ? PhotoTakenLine : PhotoFailedLine));
}

void TableVideo::OpenAlbum() {
    // The folder is made first, so opening the album works before the first photo.
    QDir().mkpath(settings_.photoFolder);
    const QUrl folder = QUrl::fromLocalFile(settings_.photoFolder);
    if (hooks_.openFolder)
        hooks_.openFolder(folder);
    else
        QDesktopServices::openUrl(folder);
}

// --- Leaving ----------------------------------------------------------------

void TableVideo::PlayerLeft(int view) {
    if (IsView(view))
        ForgetView(view);
}

// Only while logged in to the relay. Slot v is dropped for view v whatever account it holds, and
// the cleared UserId keeps Link from linking that player again.
void TableVideo::DropPeers() {
    if (!video_.VideoLoggedIn)
        return;
    for (int v = 1; v <= 2; ++v) {
        ForgetView(v);
        socket_.DropPeer(v);
        table_.Player[At(v)].UserId.clear();
    }
    video_.LastFrames[1].clear();
    video_.LastFrames[2].clear();
}

// AtTable goes false first, so StartCamera refuses until NextTable. After logout every view starts
// over without frames.
void TableVideo::LeftTable() {
    if (!video_.AtTable)
        return;
    video_.AtTable = false;
    StopCamera();
    socket_.VideoLogout();
    video_.VideoLoggedIn = false;
    for (int v = 1; v <= 2; ++v) {
        ForgetView(v);
        video_.LastFrames[At(v)].clear();
    }
}

// Only after LeftTable: logs in again with the stored values and restarts the camera.
void TableVideo::NextTable() {
    if (video_.AtTable)
        return;
    Login(relayHost_, relayAccount_, relayToken_);
    StartCamera();
}

// Logs out whatever the state, stops the capture only while it runs, and closes all enlarged
// windows.
void TableVideo::Shutdown() {
    socket_.VideoLogout();
    if (table_.VideoReady && capture_) {
        capture_->StopCapture();
        capture_->CloseCapture();
    }
    CloseEnlargedWindows();
}

// --- Lines ------------------------------------------------------------------

void TableVideo::Log(const QString &line) {
    // Lines go nowhere when no log hook is set.
    if (hooks_.log)
        hooks_.log(line);
}

// The line reads as account, slot and state, and stays empty while not logging.
QString TableVideo::SlotLine(int slot) const {
    if (!Logging())
        return {};
    return socket_.UserID(slot) + QLatin1Char(' ') + Number(slot) + QLatin1Char(' ') +
           Number(socket_.PeerState(slot));
}

} // namespace drovash
