#pragma once
// One table: its state, connection, pump, hall link and window. Everything
// a table needs is owned here, so a process (or a test) can hold several.

#include "net/connection.h"
#include "net/frame_log_file.h"
#include "net/proxy_handshake.h"
#include "net/pump.h"
#include "net/reconnect_controller.h"
#include "net/table_timer.h"
#include "shell/hall_link.h"
#include "actions/selection.h"
#include "shell/launch_line.h"
#include "display/picture_ids.h"
#include "state/table_state.h"
#include "table/dispatcher.h"
#include "table/table_context.h"
#include "table/table_shell.h"

#include <QObject>
#include <QSize>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace drovash {

class Clock;
class GameSocket;
class MainForm;
class DealAnimation;
class HoverFaces;
class ReadingChooser;
class SidePanels;
class OtherExitDialog;
class PictureCache;

struct TableOptions {
    QString hallDir;          // empty: the user's hall socket folder
    QString logFolder;        // empty: the writable program folder
    QString recordFolder;     // the hand record's folder; empty: the writable program folder
    bool singleInstance = true;
    bool manualTimers = false; // timers never run by themselves; the owner fires them
    // Plays every turn for the player from the start, with the window left in
    // view (the demo's table); the boss key's automatic play hides it instead.
    bool autoPlay = false;

    std::optional<QSize> screen; // empty: the primary screen
    const Clock *clock = nullptr; // empty: the steady clock
    GameSocket *socket = nullptr; // empty: a TCP socket of the table's own
    // A start-up warning box (title "警告"); empty: a modal message box.
    std::function<void(const QString &)> showWarning;
    // A notice box without a title; empty: a modal message box.
    std::function<void(const QString &)> showMessage;
    // Ends the process at once; empty: _exit(0). A test's version returns,
    // and the table then stops whatever it was doing.
    std::function<void()> terminate;
};

// Thrown after the process was told to end, to unwind to the event entry.
struct ProgramEnded {};

class Table : public QObject, public TableShell {
    Q_OBJECT
public:
    explicit Table(TableOptions options = {});
    ~Table() override;

    // The start-up sequence. Returns false when the table ended during it.
    bool Start(const QString &launchLine);
    bool Ended() const { return ended_; }
    // One pump tick, as the pump timer runs it.
    void Tick();

    TableState state;
    LaunchLine launch;
    QString HallTitle = QStringLiteral("Quenmere");
    QString ChatText;
    QTimer TimerBong;

    std::array<QString, 2> WebPaneAddress; // what each ad pane was told to show

    MainForm &mainForm() { return *mainForm_; }
    OtherExitDialog &frmOtherExit() { return *frmOtherExit_; }
    Dispatcher &dispatcher() { return *dispatcher_; }
    ReconnectController &frmReconnect() { return *frmReconnect_; }
    TableTimer &TimerKeepAlive() { return *timerKeepAlive_; }
    TableTimer &trmMovePai() { return *trmMovePai_; }
    bool PumpHeld() const { return pumpHeld_; }
    TableTimer &TimerProxyWait() { return *timerProxyWait_; }
    const ProxyHandshake &proxy() const { return proxy_; }
    TableContext &context() { return *context_; }
    Connection &connection() { return *connection_; }
    Pump &pump() { return *pump_; }
    HallLink &hall() { return *hall_; }
    GameSocket &Winsock1() { return *socket_; }

    // Filled by the hall link's handling: a hall record after the hook.
    std::function<void(const HallRecord &)> HallMessageHandler;

    // The table's exits and the reconnect attempt.
    void CloseTable();
    void ReturnToHall() override;
    [[noreturn]] void EndProgram() override;
    void Reconnect();

    // What the pump and the handlers ask of the shell.
    void DispatchFrame(const Frame &frame) override;
    bool FindHall() override;
    void PostToHall(std::uint32_t message) override;
    void RestoreHall() override;
    void MinimizeHall() override;
    void LoadReconnectForm() override;
    void PrepareNewHand() override;
    void ShowMessage(const QString &text) override;
    void NavigateWebPane(int pane, const QString &address) override;
    void SetKeepAlive(bool on) override;
    void CloseOtherExitNotice() override;
    bool ResultPictureVisible() override;
    void HideResultPicture() override;
    void SetChatButtonPicture(int anNiuPicIndex) override;
    void ShowCountdown(int value, bool warning) override;
    void HideClock() override;
    void PlayCountdownWarning() override;
    void EnableMainForm() override;
    void HidePlayControls() override;
    void HideAway() override;
    void LowerRaisedCards() override;
    void MarkLocalPass() override;
    void ShowAutoPlayedCard(int handIndex) override;
    void HideBidButtons() override;
    void LatchStartButton() override;
    void HideWordPicture(int view) override;
    void PlayEffect(const QString &file) override;
    void PlayVoice(const QString &file, int channel) override;
    void ShowIllegalPlayNotice() override;
    void HideIllegalPlayNotice() override;
    void ChooseReading(const std::vector<std::vector<int>> &rankLists,
                       std::function<void(int)> chosen) override;
    void LeaveForHall() override;
    void HideSideWindows() override;
    SidePanels &panels() { return *panels_; }

    // Until the sound is wired: every effect or voice the table would play.
    std::function<void(const QString &)> EffectPlayed;
    void HoldPump(bool hold) override;
    void RaiseTableWindow() override;

    // Runs an event's work; the table ending inside it stops it quietly.
    template <typename Work> void Guarded(Work &&work) {
        if (ended_)
            return;
        try {
            work();
        } catch (const ProgramEnded &) {
        }
    }

private:
    void RunStartup(const QString &launchLine);
    bool TakeInstanceLock();
    void SizeWindow();
    void LayOutFirst();
    void ShowPlayersOnBoards();
    void LayOutSecond();
    void ConnectToServer();
    void ConnectDirect();
    void StartProxy();
    void ProxyAccepted();
    void ProxyReply(QByteArrayView bytes);
    void ProxyWaitExpired();
    void ProxySend(const std::vector<std::uint8_t> &bytes);
    void GiveUpReconnecting();
    void StartPump();
    void ConnectControls();
    void StopPump();

    TableOptions options_;
    std::unique_ptr<Clock> ownClock_;
    const Clock *clock_ = nullptr;
    std::unique_ptr<GameSocket> ownSocket_;
    GameSocket *socket_ = nullptr;
    FrameLogFile GameLog;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Pump> pump_;
    std::unique_ptr<HallLink> hall_;
    std::unique_ptr<PictureCache> pictures_;
    PictureIds ids_;
    std::unique_ptr<MainForm> mainForm_;
    std::unique_ptr<OtherExitDialog> frmOtherExit_;
    std::optional<TableContext> context_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<ReconnectController> frmReconnect_;
    std::unique_ptr<TableTimer> timerKeepAlive_;
    ProxyHandshake proxy_;
    std::unique_ptr<TableTimer> timerProxyWait_;
    bool starting_ = false; // inside the start-up sequence and its proxy wait
    std::unique_ptr<QLockFile> instanceLock_;
    bool ended_ = false;
    bool pumpStopped_ = true;
    bool pumpHeld_ = false;
    std::unique_ptr<TableTimer> trmMovePai_;
    std::unique_ptr<DealAnimation> deal_;
    std::unique_ptr<HoverFaces> hover_;
    std::unique_ptr<ReadingChooser> chooser_;
    std::unique_ptr<SidePanels> panels_;
    KeyState keys_;
};

} // namespace drovash
