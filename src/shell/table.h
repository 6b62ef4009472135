#pragma once
// One table: its state, connection, pump, hall link and window, and the
// parts behind the roles the handlers use. Everything a table needs is owned
// and wired here, so a process (or a test) can hold several.

#include "actions/selection.h"
#include "actions/window_chrome.h"
#include "aids/aid_switches.h"
#include "display/picture_ids.h"
#include "net/connection.h"
#include "net/frame_log_file.h"
#include "net/proxy_handshake.h"
#include "net/pump.h"
#include "net/reconnect_controller.h"
#include "net/table_timer.h"
#include "shell/launch_line.h"
#include "shell/made_when_wanted.h"
#include "shell/table_exits.h"
#include "sound/sound_settings.h"
#include "state/table_state.h"
#include "table/dispatcher.h"
#include "table/table_context.h"
#include "table/table_pause.h"
#include "video/capture_factory.h"
#include "web/operator_site.h"
#include "web/web_pane_surface.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace drovash {

class Chat;
class Clock;
class DealAnimation;
class ExitDialog;
class GameSocket;
class HallLink;
class CoinsChart;
class HandKeeper;
class HoverFaces;
class KeyboardPlay;
class MainForm;
class OtherExitDialog;
class PictureCache;
struct PlayerAids;
class SidePanels;
class MixerSound;
class Sound;
class TableDialogs;
class TableHall;
class TurnClock;
class P2PSocket;
class TableVideo;
class VosSet;
class WebPanes;
class WindowFrame;

struct TableOptions {
    QString hallDir;      // the hall socket folder, checked (protocol/hall_socket.h)
    QString logFolder;    // empty: the writable program folder
    QString recordFolder; // the hand record's folder; empty: the writable program folder
    QString phraseFolder; // chat1.txt, chat2.txt and chatfilter.ini; empty: the program folder
    bool singleInstance = true;
    bool manualTimers = false; // timers never run by themselves; the owner fires them
    // Plays every turn for the player from the start, with the window left in
    // view (the demo's table); the boss key's automatic play hides it instead.
    bool autoPlay = false;

    std::optional<QSize> screen;  // empty: the primary screen
    const Clock *clock = nullptr; // empty: the steady clock
    GameSocket *socket = nullptr; // empty: a TCP socket of the table's own
    Sound *sound = nullptr;       // empty: the table's own
    Chat *chat = nullptr;         // empty: the table's own
    // The video relay's link; empty: a TCP link of the table's own to the
    // game server's host at videoPort.
    P2PSocket *videoSocket = nullptr;
    std::uint16_t videoPort = 8888;
    // The camera; empty: as DROVASH_VIDEO_SOURCE says (video/capture_factory.h).
    std::optional<CaptureSource> videoSource;
    QString photoFolder; // the album; empty: "photo" in the writable program folder
    // Makes the table's web panes on its surface; empty: panes that stay
    // empty, and no browser engine is ever loaded.
    std::function<std::unique_ptr<WebPanes>(const WebPaneSurface &)> webPanes;
    OperatorSite operatorSite; // the operator's web site (see shell/operator_site_setting)
    // The player aids that are on; empty: as aids.ini in the record's folder says.
    std::optional<AidSwitches> aids;
    // A start-up warning box (title "警告"); empty: a modal message box.
    std::function<void(const QString &)> showWarning;
    // Where the hands the table sees are kept (history/hand_folder.h);
    // empty: they are not kept.
    std::optional<QString> handsFolder;
    // A table with no hall behind it (a replay): the hall's absence ends it
    // only when the player leaves.
    bool withoutHall = false;
    // Plays a kept hand back; empty: `drovash --replay FILE` beside this one.
    std::function<void(const QString &path)> openReplay;
    // A notice box without a title; empty: a modal message box.
    std::function<void(const QString &)> showMessage;
    // Ends the process at once; empty: _exit(0). A test's version returns,
    // and the table then stops whatever it was doing.
    std::function<void()> terminate;
};

class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(TableOptions options = {});
    ~Table() override;

    // The start-up sequence. Returns false when the table ended during it.
    bool Start(const QString &launchLine);
    bool Ended() const { return exits_->Ended(); }
    // One pump tick, as the pump timer runs it.
    void Tick();

    TableState state;
    LaunchLine launch;

    MainForm &mainForm() { return *mainForm_; }
    // The leave windows, made here when not made yet.
    OtherExitDialog &frmOtherExit();
    Dispatcher &dispatcher() { return *dispatcher_; }
    ReconnectController &frmReconnect() { return *frmReconnect_; }
    TableTimer &TimerKeepAlive() { return *timerKeepAlive_; }
    TableTimer &trmMovePai() { return *trmMovePai_; }
    TableTimer &TimerProxyWait() { return *timerProxyWait_; }
    const ProxyHandshake &proxy() const { return proxy_; }
    TableContext &context() { return *context_; }
    Connection &connection() { return *connection_; }
    Pump &pump() { return *pump_; }
    HallLink &hall() { return *hallLink_; }
    GameSocket &Winsock1() { return *socket_; }
    SidePanels &panels() { return *panels_; }
    TableExits &exits() { return *exits_; }
    ExitDialog &frmExit(); // made here when not made yet
    TablePause &pause() { return *pause_; }
    TableDialogs &dialogs() { return *dialogs_; }
    Chat &chat() { return *chat_; }
    // The table's own mixer and its settings window; null when the table was
    // given its sound or the window never opened.
    MixerSound *mixer() { return mixer_; }
    VosSet *vosSet() { return vosSet_.get(); }
    TableVideo &video() { return *video_; }
    PictureCache &pictures() { return *pictures_; }
    const PictureIds &ids() const { return ids_; }
    KeyboardPlay &keyboard() { return *keyboard_; }
    // Null when the table keeps no hands.
    HandKeeper *handKeeper() { return handKeeper_.get(); }
    // Null until the history board opened it.
    CoinsChart *coinsChart() { return coinsChart_; }

    // A hall order arrived over the hall socket (after any pause).
    void HallOrder(std::uint32_t message);

    // The connection attempt of the reconnect controller.
    void Reconnect();

    // Runs an event's work; the table ending inside it stops it quietly.
    template <typename Work> void Guarded(Work &&work) {
        if (Ended())
            return;
        try {
            work();
        } catch (const ProgramEnded &) {
        }
    }
    // The player's input acts only when the table is not paused.
    template <typename Work> void Input(Work &&work) {
        if (!pause_->Running())
            Guarded(std::forward<Work>(work));
    }

private:
    void BuildParts();
    void WireParts();
    std::unique_ptr<ExitDialog> MakeExitDialog();
    std::unique_ptr<OtherExitDialog> MakeOtherExitDialog();
    void RunStartup(const QString &launchLine);
    bool TakeInstanceLock();
    void SizeWindow();
    QSize ScreenSize() const;
    void LayOutFirst();
    void PaintSurfaceFirst();
    void ShowPlayersOnBoards();
    void LayOutSecond();
    void OpenMusicBox();
    void ConnectToServer();
    void ConnectDirect();
    void StartProxy();
    void ProxyAccepted();
    void ProxyReply(QByteArrayView bytes);
    void ProxyWaitExpired();
    void ProxySend(const std::vector<std::uint8_t> &bytes);
    void GiveUpReconnecting();
    void ConnectControls();
    void ConnectTitleBar();
    void ConnectAgainForHall();
    void CloseForHall();
    void CloseStaleDialogs();
    // A new connection: nothing of the old one's bytes is kept.
    void ConnectAfresh();
    void ToggleVosSet();
    void TellSoundFailed();
    void AfterStartup();
    // The cards from now on in the four-colour deck's colours, or not.
    void UseDeck(bool fourColour);
    void HideVosSet();
    // The player's sound settings from the last run: the switches, the
    // volumes and (laid out with the table) the cloth.
    void RestoreSoundSettings();
    // The kept hands: recorded around the dispatch, replayed and charted
    // from the history board.
    void WireHistory();
    void ShowCoinsChart();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void WindowChanged(MinimiseWatch::Change change);

    TableOptions options_;
    std::unique_ptr<const Clock> ownClock_;
    const Clock *clock_ = nullptr;
    std::unique_ptr<GameSocket> ownSocket_;
    GameSocket *socket_ = nullptr;
    FrameLogFile GameLog;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<HallLink> hallLink_;
    std::unique_ptr<TableHall> hall_;
    std::unique_ptr<Pump> pump_;
    std::unique_ptr<MainForm> mainForm_;
    std::unique_ptr<PictureCache> pictures_;
    PictureIds ids_;
    std::unique_ptr<TurnClock> turnClock_;
    MadeWhenWanted<OtherExitDialog> frmOtherExit_;
    std::unique_ptr<TableTimer> trmMovePai_;
    std::unique_ptr<TableTimer> timerKeepAlive_;
    std::unique_ptr<SidePanels> panels_;
    std::unique_ptr<Sound> ownSound_;
    Sound *sound_ = nullptr;
    MixerSound *mixer_ = nullptr; // the table's own sound, when none was given
    std::unique_ptr<Chat> ownChat_;
    Chat *chat_ = nullptr;
    std::unique_ptr<P2PSocket> ownVideoSocket_;
    std::unique_ptr<TableVideo> video_;
    std::unique_ptr<WebPanes> webPanes_;
    std::unique_ptr<PlayerAids> aids_;
    std::unique_ptr<TableDialogs> dialogs_;
    std::unique_ptr<TableExits> exits_;
    MadeWhenWanted<ExitDialog> frmExit_;
    std::unique_ptr<TablePause> pause_;
    std::optional<TableContext> context_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<ReconnectController> frmReconnect_;
    ProxyHandshake proxy_;
    std::unique_ptr<TableTimer> timerProxyWait_;
    bool soundFailureTold_ = false;
    bool handsPruned_ = false;
    bool starting_ = false; // inside the start-up sequence and its proxy wait
    std::unique_ptr<QLockFile> instanceLock_;
    std::unique_ptr<VosSet> vosSet_; // made at its first opening, once the table is laid out
    QString settingsFolder_;         // sound.ini, beside the hand record
    SoundSettings savedSound_;
    std::unique_ptr<DealAnimation> deal_;
    std::unique_ptr<HoverFaces> hover_;
    std::unique_ptr<WindowFrame> frame_;
    std::unique_ptr<HandKeeper> handKeeper_;
    CoinsChart *coinsChart_ = nullptr; // a child of the table window, made at its first opening
    KeyState keys_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    CardSweep sweep_;
    MinimiseWatch minimiseWatch_;
};

} // namespace drovash
