#pragma once
// The table's video: the login at the video relay and the linking of the
// opponents to the two peer slots, the local camera over the local player's
// picture, the opponents' panes with their command bars, the enlarged
// windows, the photos and the music box.

#include "net/table_timer.h"
#include "video/capture_factory.h"
#include "video/video.h"
#include "video/video_places.h"

#include <QByteArray>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QUrl;

namespace drovash {

class Clock;
class MainForm;
class P2PSocket;
class PictureBox;
class PictureCache;
class VideoCapture;
class VideoShow;
class ZoomWindowForm;
struct TableState;

// What the video reaches outside itself.
struct TableVideoHooks {
    std::function<void(int view)> addressChat;    // a click on an opponent's pane
    std::function<void(int view)> showPlayerCard; // the pointer over a pane or the camera
    std::function<void()> openMusicBox;           // the local bar's music box button
    std::function<void(const QUrl &)> openFolder; // the album; empty: the desktop's file manager
    std::function<void(const QString &)> log;     // the debug log; empty: nothing is written
};

struct TableVideoSettings {
    std::uint16_t port = 8888; // the relay's port on the game server's host
    CaptureSource source = CaptureSource::Camera;
    QString photoFolder;
    bool manualTimers = false; // the repaint, zoom and test-pattern timers are fired by hand
    QString settingsFolder;    // where video.ini keeps the camera switch; empty: always on
};

// The video's own state. Index 0 is the local camera, 1 and 2 the views.
struct VideoState {
    bool VideoLoggedIn = false;
    bool CatchUpDone = false;
    bool CameraOn = true;                     // the player's camera switch
    bool AtTable = true;                      // false from leaving the table until the next one
    std::array<QByteArray, 3> LastFrames;     // LastFrame, LastFrame1, LastFrame2
    std::array<std::int16_t, 3> SentFrames{}; // by peer slot - 1
    std::array<bool, 3> PaneShown{};
    std::array<bool, 3> PaneClosed{};
    int ZoomView = 0;
};

class TableVideo final : public QObject, public Video {
    Q_OBJECT
public:
    TableVideo(TableState &table, MainForm &form, PictureCache &pictures, const Clock &clock,
               P2PSocket &socket, TableVideoSettings settings, TableVideoHooks hooks);
    ~TableVideo() override;

    void Login(const QString &host, const QString &account, const QByteArray &token) override;
    void StartCamera() override;
    void LinkPlayer(int view) override;
    void PlayerLeft(int view) override;
    void UnlinkAccount(const QString &account) override;
    void DropPeers() override;
    void LeftTable() override;
    void NextTable() override;
    void CloseLocalWindow() override;
    void CloseEnlargedWindows() override;
    void RepaintPanes() override;
    void Shutdown() override;

    // Places the controls at the table's scale (after the window is sized).
    void LayOut();

    // The pane bars, the reopen buttons.
    void ImCmdClick(int index);
    void ImgShowClick(int view);
    // The local bar's camera switch.
    void ToggleCamera();

    const VideoState &state() const { return video_; }
    const P2PSocket &socket() const { return socket_; }
    P2PSocket &socket() { return socket_; }
    VideoCapture *vcap1() const { return capture_.get(); }
    std::array<VideoShow *, 3> vshow1{};             // 1 and 2
    std::array<PictureBox *, 3> PicLocal{};          // 0 backs the camera
    std::array<PictureBox *, VideoCommands> ImCmd{}; // no 7
    std::array<PictureBox *, 3> ImgShow{};           // 1 and 2
    QLabel *CommandName = nullptr;                   // the hovered command's name, once hovered
    // frm_Local, frm_Remote1, frm_Remote2; null until first opened.
    ZoomWindowForm *ZoomWindow(int view) const {
        return zoom_[static_cast<std::size_t>(view)].get();
    }
    TableTimer &VshowTimer(int view) { return *vshowTimers_[static_cast<std::size_t>(view)]; }
    // Decodes a view's newest frame once the pane may show another picture.
    TableTimer &DecodeTimer(int view) { return *decodeTimers_[static_cast<std::size_t>(view)]; }
    TableTimer Timer_Zoom;

private:
    void ServerStateChanged(int serverState);
    void PeerRequest(int code, int slot);
    void FrameCaptured(const QByteArray &frame);
    void FrameArrived(int slot, const QByteArray &frame);
    void DecodeNewest(int view);
    void DropUndecoded(int view);
    void CameraOpened(int result);
    void StopCamera();
    void DimStoppedStreams();
    void CatchUp();
    void Link(int view, int firstSlot, bool catchUp);
    void ClosePane(int view);
    void ShowView(int view);
    void HideView(int view);
    void ShowBar(int view, bool shown);
    void ForgetView(int view);
    void OpenZoom(int view);
    void ZoomTick();
    void RepaintTick(int view);
    void TakePhotoOf(int view);
    void OpenAlbum();
    void CommandHover(int index);
    void NormalFaces();
    QPixmap CommandFace(int index, bool hover) const;
    bool Logging() const { return static_cast<bool>(hooks_.log); }
    void Log(const QString &line);
    QString SlotLine(int slot) const;

    TableState &table_;
    MainForm &form_;
    PictureCache &pictures_;
    const Clock &clock_;
    P2PSocket &socket_;
    TableVideoSettings settings_;
    TableVideoHooks hooks_;
    VideoState video_;
    // The start-up's relay login, made again at the next table.
    QString relayHost_;
    QString relayAccount_;
    QByteArray relayToken_;
    std::unique_ptr<VideoCapture> capture_;
    std::array<std::unique_ptr<ZoomWindowForm>, 3> zoom_;
    std::array<QPixmap, 4> switchFaces_;                     // off, off hovered, on, on hovered
    std::array<std::unique_ptr<TableTimer>, 3> vshowTimers_; // 1 and 2
    // Frames are decoded at most as often as the screen shows pictures: a frame that came
    // sooner waits, and a newer one replaces it undecoded.
    double decodeSeconds_ = 1.0 / 60;
    std::array<QByteArray, 3> undecoded_;
    std::array<double, 3> lastDecode_{};
    std::array<std::unique_ptr<TableTimer>, 3> decodeTimers_; // 1 and 2
};

} // namespace drovash
