/*
 * Builds one table from its options and connects every part to the others. The constructor runs
 * BuildParts, which makes each part after the parts it needs, then WireParts, which sets the
 * callbacks between them. TableContext holds references to the finished parts and is what the
 * handlers use. Bytes from the socket go to the connection, and the pump passes each frame to the
 * dispatcher and its message families, with the hand keeper recording before and after. Event work
 * runs inside Guarded or Input, so a table that has ended, or is paused for input, does nothing.
 */
#include "shell/table.h"

#include "actions/countdowns.h"
#include "actions/keyboard_play.h"
#include "actions/window_chrome.h"
#include "aids/player_aids.h"
#include "chat/chat_button_blink.h"
#include "chat/chat_lines.h"
#include "chat/table_chat.h"
#include "display/hover.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/screen_metrics.h"
#include "display/table_layout.h"
#include "display/turn_clock.h"
#include "display/window_frame.h"
#include "history/hand_keeper.h"
#include "net/keep_alive.h"
#include "net/tcp_game_socket.h"
#include "panels/chu_pai.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "protocol/outbound_frames.h"
#include "shell/exit_dialog.h"
#include "shell/hall_link.h"
#include "shell/other_exit_dialog.h"
#include "shell/program_folder.h"
#include "shell/table_dialogs.h"
#include "shell/table_hall.h"
#include "sound/mixer_sound.h"
#include "sound/vos_set.h"
#include "state/clock.h"
#include "store/hand_record.h"
#include "store/ini_file.h"
#include "table/accessible_names.h"
#include "table/deal.h"
#include "table/hand_view.h"
#include "table/players_leaving.h"
#include "table/reset.h"
#include "table/seating.h"
#include "table/settlement.h"
#include "table/table_pause.h"
#include "table/turn_display.h"
#include "table/turns.h"
#include "video/music_box.h"
#include "video/photo.h"
#include "video/relay_socket.h"
#include "video/table_video.h"
#include "web/ad_pane_places.h"
#include "web/no_web_panes.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace drovash {
namespace {

// A part the options hand in, or else one the table makes and owns.
template <typename Own, typename Part> Part *GivenOrOwn(Part *given, std::unique_ptr<Part> &own) {
    // A part that was handed in is used as it is and `own` stays empty. Otherwise an `Own`, which
    // must derive from `Part`, is made and stored in `own`, so it lives as long as the table. The
    // pointer returned never owns the part.
    if (given)
        return given;
    own = std::make_unique<Own>();
    return own.get();
}

// The operator's names at the head of the word filter, from the settings
// file beside the program; a missing file or key leaves its entry empty.
QStringList ChatFilterNames(const QString &folder) {
    classIniFile file;
    file.SetIniFile(folder, QStringLiteral("chatfilter.ini"));
    const IniDocument filter = file.Read(); // once, for every entry
    QStringList names;
    // Entries are numbered from 1, so names[0] holds entry "1" and the list always has
    // FilterNameEntries items, empty ones included.
    for (int entry = 1; entry <= FilterNameEntries; ++entry)
        names << IniKeyText(filter.Value(QStringLiteral("filter"), QString::number(entry)));
    return names;
}

} // namespace

// Both dialog factories capture `this` but run only on first use, by which time BuildParts has
// made the pictures and window they need. WireParts must come after BuildParts because each of its
// callbacks dereferences parts made there.
Table::Table(TableOptions options)
    : options_(std::move(options)), frmOtherExit_([this] { return MakeOtherExitDialog(); }),
      frmExit_([this] { return MakeExitDialog(); }) {
    BuildParts();
    WireParts();
}

Table::~Table() = default;

OtherExitDialog &Table::frmOtherExit() {
    return *frmOtherExit_;
}

ExitDialog &Table::frmExit() {
    return *frmExit_;
}

// Every part of the table, each once; the handlers reach them through the
// context.
void Table::BuildParts() {
    // The hand record and aids.ini live together in the folder the client writes to.
    const QString recordFolder =
        options_.recordFolder.isEmpty() ? WritableFolder() : options_.recordFolder;
    // sound.ini is read from and written to this folder, next to the hand record and aids.ini.
    settingsFolder_ = recordFolder;
    // The clock and socket come first: the connection, chat, video and hand keeper below all take
    // references to them.
    clock_ = GivenOrOwn<SteadyClock>(options_.clock, ownClock_);
    socket_ = GivenOrOwn<TcpGameSocket>(options_.socket, ownSocket_);
    const bool manual = options_.manualTimers;
    connection_ = std::make_unique<Connection>(state, *socket_, GameLog);
    exits_ = std::make_unique<TableExits>(*socket_, options_.terminate);
    hallLink_ = std::make_unique<HallLink>(options_.hallDir);
    hallLink_->SetTitle(QStringLiteral("Quenmere")); // until the launch line names the hall
    // A replay table (withoutHall) is not ended here when the hall goes; it ends only when the
    // player leaves.
    hall_ = std::make_unique<TableHall>(*hallLink_, [this] {
        if (!options_.withoutHall)
            exits_->EndProgram();
    });
    // The pump reads frames from the connection and reports to the hall, and the pause holds the
    // pump, so the order here cannot change.
    pump_ = std::make_unique<Pump>(state, *connection_, *hall_, manual);
    pause_ = std::make_unique<TablePause>(*pump_, manual);
    mainForm_ = std::make_unique<MainForm>();
    pictures_ = std::make_unique<PictureCache>(mainForm_->devicePixelRatioF());
    {
        // The three surface skins for this screen's geometry are decoded here, before any layout
        // asks for them.
        const TableGeometry geometry = TableGeometryForScreen(ScreenSize());
        const SurfaceSkins skins = SurfaceSkinsFor({geometry.UnitX, geometry.UnitY});
        pictures_->DecodeAhead({skins.table, skins.top, skins.bottom});
    }
    turnClock_ = std::make_unique<TurnClock>(*mainForm_);
    // With manualTimers set, neither timer runs on its own; the owner fires it. The flight timer
    // drives DealAnimation::Tick.
    trmMovePai_ = std::make_unique<TableTimer>(FlightTickMs, manual);
    timerKeepAlive_ = std::make_unique<TableTimer>(KeepAliveIntervalMs, manual);
    panels_ =
        std::make_unique<SidePanels>(*mainForm_, state, *pictures_, HandRecordFile(recordFolder));
    // A sound handed in leaves mixer_ null. That turns off the settings window, device-lost
    // handling and TellSoundFailed, which all need the table's own mixer.
    if (options_.sound) {
        sound_ = options_.sound;
    } else {
        auto mixer = std::make_unique<MixerSound>(
            MixerSound::Folders{InFolder(ProgramFolder(), QStringLiteral("\\..\\common\\music\\")),
                                InFolder(ProgramFolder(), QStringLiteral("\\..\\common\\pk\\")),
                                InFolder(ProgramFolder(), QStringLiteral("\\..\\common\\zop\\"))});
        // The raw pointer is taken before ownership moves to ownSound_. Moving a unique_ptr does
        // not move the object, so mixer_ stays valid.
        mixer_ = mixer.get();
        sound_ = mixer_;
        ownSound_ = std::move(mixer);
    }
    if (options_.chat) {
        chat_ = options_.chat;
    } else {
        // The chat files and filter names are read once, here. A phrase folder given in the
        // options replaces the program folder for all three.
        const QString folder =
            options_.phraseFolder.isEmpty() ? ProgramFolder() : options_.phraseFolder;
        ownChat_ = std::make_unique<TableChat>(
            state, *connection_, *mainForm_, *pictures_, *clock_,
            std::span<int, 2>(keys_.AltCPending),
            TableChatFiles{InFolder(folder, QStringLiteral("chat1.txt")),
                           InFolder(folder, QStringLiteral("chat2.txt")), ChatFilterNames(folder)},
            manual);
        chat_ = ownChat_.get();
    }
    P2PSocket *videoSocket = options_.videoSocket;
    if (!videoSocket) {
        ownVideoSocket_ = std::make_unique<RelaySocket>(manual);
        videoSocket = ownVideoSocket_.get();
    }
    TableVideoHooks videoHooks;
    // These hooks read chat_, panels_ and dialogs_ only when they fire, so dialogs_, made further
    // down, must exist before any video event arrives. Addressing chat goes through Input and does
    // nothing while the table is paused.
    videoHooks.addressChat = [this](int view) { Input([&] { chat_->AddressPlayer(view); }); };
    videoHooks.showPlayerCard = [this](int view) { panels_->TouMouseMove(view); };
    videoHooks.openMusicBox = [this] { Guarded([&] { OpenMusicBox(); }); };
    videoHooks.openFolder = [this](const QUrl &folder) { dialogs_->OpenUrl(folder); };
    // The log hook exists only in builds where LogEnabled is true; otherwise TableVideo gets no
    // log callback.
    if constexpr (LogEnabled)
        videoHooks.log = [this](const QString &line) {
            GameLog.WriteLine(line.toUtf8().toStdString());
        };
    video_ = std::make_unique<TableVideo>(
        state, *mainForm_, *pictures_, *clock_, *videoSocket,
        TableVideoSettings{
            options_.videoPort, options_.videoSource.value_or(CaptureSourceFromEnvironment()),
            options_.photoFolder.isEmpty() ? PhotoFolder(WritableFolder()) : options_.photoFolder,
            manual, recordFolder},
        std::move(videoHooks));
    // Each pane's place is computed when asked, from the current UnitX and UnitY. The three rows
    // of card images are listed as lying in front of the panes.
    if (options_.webPanes) {
        WebPaneSurface surface{
            mainForm_->Pic1,
            [this](int pane) { return AdPanePlace(pane, state.UnitX, state.UnitY); },
            {}};
        for (const auto *row :
             {&mainForm_->cardImage0, &mainForm_->cardImage1, &mainForm_->cardImage2})
            surface.inFront.insert(surface.inFront.end(), row->begin(), row->end());
        webPanes_ = options_.webPanes(surface);
    }
    // When there is no factory, or the factory returns null, the panes that stay empty are used.
    if (!webPanes_)
        webPanes_ = std::make_unique<NoWebPanes>();
    dialogs_ = std::make_unique<TableDialogs>(state, *mainForm_, *pictures_, ids_, *panels_,
                                              frmOtherExit_, options_.showMessage);
    aids_ = std::make_unique<PlayerAids>(*mainForm_, state.SeenCards,
                                         options_.aids.value_or(ReadAidSwitches(recordFolder)));
    // context_ is optional so it can be made once, after every part it refers to exists. The
    // handlers built after it (exits, deal, dispatcher) take it by reference.
    context_.emplace(
        TableContext{state,   *connection_, *mainForm_, *pictures_,   ids_,
                     *clock_, *turnClock_,  *pump_,     *trmMovePai_, *timerKeepAlive_,
                     *pause_, *hall_,       *exits_,    *dialogs_,    *sound_,
                     *chat_,  *video_,      *webPanes_, *aids_,       options_.operatorSite});
    exits_->Attach(*context_, frmExit_, *panels_);
    deal_ = std::make_unique<DealAnimation>(*context_);
    hover_ = std::make_unique<HoverFaces>(*mainForm_, *pictures_, ids_);
    keyboard_ = std::make_unique<KeyboardPlay>(*mainForm_);
    NameTableControls(*context_);
    frame_ = std::make_unique<WindowFrame>(*mainForm_, *pictures_);
    dispatcher_ = std::make_unique<Dispatcher>(*context_, GameLog);
    frmReconnect_ = std::make_unique<ReconnectController>(state, *socket_, manual);
    // The header lambda reads `launch` each time it is called, so the account and room come from
    // the launch line that Start parses, not from the empty values present now.
    if (options_.handsFolder)
        handKeeper_ = std::make_unique<HandKeeper>(state, *clock_, *options_.handsFolder, [this] {
            HandHeader header;
            header.account = launch.UserId;
            header.room = launch.RoomName;
            return header;
        });
}

// The leave windows, wired as they are made.
std::unique_ptr<ExitDialog> Table::MakeExitDialog() {
    auto dialog = std::make_unique<ExitDialog>(*pictures_, mainForm_.get());
    // Input drops the click while the table is paused.
    dialog->CloseMe = [this] { Input([&] { exits_->Leave(); }); };
    return dialog;
}

std::unique_ptr<OtherExitDialog> Table::MakeOtherExitDialog() {
    auto dialog = std::make_unique<OtherExitDialog>(*pictures_, mainForm_.get());
    // The notice can be answered while the sequence that showed it still
    // pauses; the answer is carried out once the pause is over.
    dialog->Confirmed = [this] {
        pause_->AfterPause([this] { Guarded([&] { exits_->LeaveForHall(); }); });
    };
    // Cancelling leaves the table in place and only sets LeavePending in the shared state.
    dialog->Cancelled = [this] { state.LeavePending = true; };
    return dialog;
}

// Who answers what, in one place.
void Table::WireParts() {
    TableContext &context = *context_;
    // The keeper sees each frame before it is dispatched and again after, so it has both the raw
    // frame and the state the handlers left. The sound failure is checked after every frame
    // because the login frame is what sets LoginOk.
    pump_->DispatchFrame = [this](const Frame &frame) {
        if (handKeeper_)
            handKeeper_->Received(frame);
        dispatcher_->DispatchFrame(frame);
        if (handKeeper_)
            handKeeper_->Dispatched(frame);
        TellSoundFailed();
    };
    WireHistory();
    pump_->ReturnToHall = [this] { exits_->ReturnToHall(); };
    pump_->EndProgram = [this] { exits_->EndProgram(); };
    pump_->LoadReconnectForm = [this] { frmReconnect_->Load(); };
    // Table::Tick stops and restarts this timer itself around each pump tick.
    pump_->TimerBong.Tick = [this] { Tick(); };
    AddResultPictureTimeout(*pump_, context);
    AddChatButtonBlink(*pump_, state, *mainForm_, *pictures_, ids_);
    AddCountdownTasks(*pump_, context);
    AddWordTimeout(*pump_, context);

    dialogs_->Guard = [this](std::function<void()> work) { Guarded(work); };
    dialogs_->CardFace = [this](std::uint32_t code, int standsFor) {
        return CardFacePicture(*context_, code, standsFor);
    };
    hover_->HideInformation = [this] { panels_->information().hide(); };
    ConnectControls();
    ConnectTitleBar();
    trmMovePai_->Tick = [this] { Guarded([&] { deal_->Tick(); }); };

    socket_->DataArrival = [this](QByteArrayView bytes) {
        Guarded([&] { connection_->DataArrival(bytes); });
    };
    socket_->PeerClosed = [this] { socket_->Close(); };
    // When the receive ring is full, the hall window is restored before the program ends.
    connection_->RingFull = [this] {
        hall_->RestoreHall();
        exits_->EndProgram();
    };
    MessageFamilies &families = dispatcher_->families;
    // A deal is asynchronous: the animation calls `done` when it finishes, so the dispatcher can
    // wait before handling the next frame.
    families.HandleDeal = [this](const Frame &frame, std::function<void()> done) {
        deal_->Start(frame, std::move(done));
    };
    families.HandleBidding = [&context](const Frame &frame) { HandleBidding(context, frame); };
    families.HandlePlayFrame = [&context](const Frame &frame) { HandlePlayFrame(context, frame); };
    families.ShowSettlement = [this, &context](const Frame &frame) {
        // Old result lists are cleared first, so a settlement does not add to the previous hand's
        // lists.
        panels_->score().ClearResultLists();
        ShowSettlement(context, frame, *panels_);
    };
    families.HandleSeatInfo = [this, &context](const Frame &frame) {
        HandleSeatInfo(context, frame);
        // The boards copy pictures and names out of the seat data, so they are refreshed only
        // after HandleSeatInfo has stored it.
        ShowPlayersOnBoards();
    };
    families.HandlePlayerReady = [&context](const Frame &frame) {
        HandlePlayerReady(context, frame);
    };
    families.HandleChat = [this](const Frame &frame) { chat_->HandleChat(frame); };
    timerKeepAlive_->Tick = [this] { Guarded([&] { KeepAliveTick(state, *connection_); }); };
    frmReconnect_->Reconnect = [this] { Guarded([&] { Reconnect(); }); };
    frmReconnect_->GiveUp = [this] { Guarded([&] { GiveUpReconnecting(); }); };
    families.HandlePlayerLeft = [&context](const Frame &frame) {
        HandlePlayerLeft(context, frame);
    };
    families.HandleTableStatus = [&context](const Frame &frame) {
        HandleTableStatus(context, frame);
    };
    families.EndTable = [&context](const Frame &frame) { HandleTableClosed(context, frame); };
    hallLink_->MessageArrived = [this](const HallRecord &record) {
        // The message is copied into the lambda because the order may run later, when the pause
        // ends, after `record` is gone.
        pause_->AfterPause(
            [this, message = record.message] { Guarded([&] { HallOrder(message); }); });
    };
    // Handed back, the client lives on only for its hall: the hall gone, it
    // ends (else it would hold the instance lock against the next hall's
    // client). At a table the exits look for the hall where they need it.
    hallLink_->Closed = [this] {
        Guarded([&] {
            if (exits_->Away())
                exits_->EndProgram();
        });
    };
    mainForm_->CloseRequested = [this] { Input([&] { exits_->ToggleLeaveDialog(); }); };
    // Windows are hidden and chat is closed first. The keeper cuts off its hand before flushing,
    // and the log is closed last so it can record what came before.
    exits_->Unloading = [this] {
        frmExit_.HideIfMade();
        frmOtherExit_.HideIfMade();
        panels_->HideAll();
        sound_->HideSettingsWindow();
        chat_->TableClosed();
        if (handKeeper_) {
            handKeeper_->CutOff();
            handKeeper_->Flush();
        }
        GameLog.Close();
    };
    // Only the table's own mixer has a settings window and a device-lost signal to wire.
    if (mixer_) {
        mixer_->ToggleSettings = [this] { ToggleVosSet(); };
        mixer_->HideSettings = [this] { HideVosSet(); };
        mixer_->DeviceLost = [this] {
            if (vosSet_)
                vosSet_->Refresh();
            TellSoundFailed();
        };
    }
    dialogs_->HideMoreSideWindows = [this] { sound_->HideSettingsWindow(); };
    // Watching the main window feeds the minimise and restore tracking in eventFilter.
    mainForm_->installEventFilter(this);
}

// Said once a run, in the message lines the login fills, so the welcome
// never pushes it away unseen.
void Table::TellSoundFailed() {
    // The message is shown at most once per run: only after login, only with the table's own
    // mixer, and only when its device has failed. This check runs after each frame and on device
    // loss, so the first call that meets all four conditions shows it.
    if (soundFailureTold_ || !state.LoginOk || !mixer_ || !mixer_->DeviceFailed())
        return;
    soundFailureTold_ = true;
    mainForm_->ShowSystemLine(QStringLiteral("没有可用的声音设备，已静音。"));
}

void Table::HideVosSet() {
    if (vosSet_)
        vosSet_->hide();
}

// The settings window is made on its first toggle. Each change is stored in savedSound_ and
// written to sound.ini at once.
void Table::ToggleVosSet() {
    if (!vosSet_) {
        vosSet_ =
            std::make_unique<VosSet>(state, *sound_, *mainForm_, *pictures_, ids_, savedSound_);
        vosSet_->Changed = [this] {
            savedSound_ = vosSet_->Settings();
            WriteSoundSettings(settingsFolder_, savedSound_);
        };
        vosSet_->DeckChanged = [this] { Guarded([&] { UseDeck(vosSet_->FourColourDeck); }); };
    }
    vosSet_->Toggle();
}

void Table::UseDeck(bool fourColour) {
    // The picture ids switch decks first, then every card face on the table is redrawn, and the
    // card counter follows the same colours.
    UseFourColourDeck(ids_, LargePictureMode(state.UnitX), fourColour);
    RedrawCardFaces(*context_);
    aids_->counter.SetFourColour(fourColour);
}

void Table::RestoreSoundSettings() {
    // The switches go into the state, and the volumes go straight to the sound, given or owned.
    savedSound_ = ReadSoundSettings(settingsFolder_);
    state.MusicOn = savedSound_.music;
    state.SoundOn = savedSound_.effects;
    state.VoiceOn = savedSound_.voices;
    sound_->SetPlayerVolumes(savedSound_.musicVolume, savedSound_.effectsVolume);
}

bool Table::eventFilter(QObject *watched, QEvent *event) {
    // The window has a fixed size, so its only changes are going down to the
    // task bar and coming back.
    QWindow *window = mainForm_->windowHandle();
    if (watched == mainForm_.get()) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // MinimiseWatch is told whether the window was minimised before this change, whether
            // it is minimised now and whether it is active. It returns the change, if any, to act
            // on.
            WindowChanged(minimiseWatch_.StateChanged(
                static_cast<QWindowStateChangeEvent *>(event)->oldState().testFlag(
                    Qt::WindowMinimized),
                mainForm_->isMinimized(), mainForm_->isActiveWindow()));
            break;
        case QEvent::WindowDeactivate:
            minimiseWatch_.Deactivated();
            break;
        case QEvent::WindowActivate:
            WindowChanged(minimiseWatch_.Activated());
            break;
        case QEvent::Show:
        // The native window can appear or change at these events, so the filter is installed on
        // whichever window is current.
        case QEvent::WinIdChange:
            // Exposure is told to the window under the widget; a filter
            // installed again is still called once.
            if (window)
                window->installEventFilter(this);
            break;
        default:
            break;
        }
    } else if (window && watched == window && event->type() == QEvent::Expose) {
        if (window->isExposed())
            WindowChanged(minimiseWatch_.Exposed());
        else
            minimiseWatch_.Unexposed();
    }
    // Events are never consumed here; each one continues to its target.
    return QObject::eventFilter(watched, event);
}

void Table::WindowChanged(MinimiseWatch::Change change) {
    // A minimise is handled, and then the function returns, since only Restored goes further.
    if (change == MinimiseWatch::Change::Minimised)
        Guarded([&] { WindowMinimised(*context_); });
    if (change != MinimiseWatch::Change::Restored)
        return;
    // A desktop that never reported the restore leaves the window minimised
    // for Qt, and the next minimise would then change nothing.
    if (mainForm_->isMinimized())
        mainForm_->setWindowState(mainForm_->windowState() & ~Qt::WindowMinimized);
    Guarded([&] { WindowRestored(*context_); });
}

void Table::Tick() {
    // The timer is stopped first so it cannot fire again during this tick. A held pump returns
    // with the timer stopped.
    pump_->TimerBong.Stop();
    if (pump_->Held())
        return; // released by Hold(false)
    Guarded([&] {
        pump_->Tick();
        keyboard_->Refresh(*context_); // the hand may have changed under the mark
    });
    // The timer restarts only if the table is still open and the pump still wants ticks. Otherwise
    // the pump stays idle until something starts it again.
    if (!Ended() && pump_->Running())
        pump_->TimerBong.Start();
}

void Table::ShowPlayersOnBoards() {
    // The boards show each seated player's picture and nick name.
    for (std::size_t v = 0; v < Views; ++v) {
        // A player with no picture yet keeps whatever picture the boards already show. Boards
        // without a slot for this seat (null) are skipped.
        const QPixmap &picture = mainForm_->Tou[v]->pixmap();
        const QString &name = state.Profile[v].NickName;
        for (PictureBox *tou : {panels_->score().Tou[v], panels_->hero().Tou[v]})
            if (tou && !picture.isNull())
                tou->SetPicture(picture);
        for (QLabel *id : {panels_->score().ID[v], panels_->hero().ID[v]})
            if (id)
                SetPanelText(*id, name);
    }
}

void Table::Reconnect() {
    // The login frame is rewritten as a reconnect login that carries both halves of the session
    // tag, so the server can match this connection to the earlier session.
    for (QListWidget *list : mainForm_->Sysmsg)
        list->clear();
    mainForm_->ShowSystemLine(0, QStringLiteral("正在重新连接服务器..."));
    state.LoginFrame[FrameAt::Command] = Command::ReconnectLogin;
    state.LoginFrame[FrameAt::SessionTag] = state.SessionTag[0];
    state.LoginFrame[FrameAt::SessionTag + 1] = state.SessionTag[1];
    ConnectAfresh();
}

void Table::ConnectAfresh() {
    // Received bytes from the old connection are dropped before connecting, so no partial frame
    // from it can merge with the new stream.
    state.GameStream = true;
    socket_->Close();
    connection_->rings.DropReceived();
    ConnectToServer();
}

void Table::GiveUpReconnecting() {
    // The table goes back to the hall first, then the notice is shown over the main window.
    exits_->ReturnToHall();
    frmOtherExit_->ShowNotice(QString::fromUtf8(DisconnectedNotice), mainForm_.get(), false);
}

// The settings are read at each click: the account comes with the seating.
void Table::OpenMusicBox() {
    // Account and session token are read when the box opens, because they are known only after
    // seating and launch.
    MusicBoxSettings settings;
    settings.programFolder = ProgramFolder();
    settings.hallSocketDir = options_.hallDir;
    settings.account = state.Profile[0].Account;
    settings.sessionToken = launch.SessionToken;
    settings.site = options_.operatorSite;
    settings.stopMusic = [this] { sound_->StopMusic(); };
    settings.openUrl = [this](const QUrl &url) { dialogs_->OpenUrl(url); };
    MusicBox(std::move(settings)).Open();
}

} // namespace drovash
