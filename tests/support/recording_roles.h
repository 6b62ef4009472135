/*
 * Implements every role interface a table uses as recorders. Calls with nothing else worth keeping
 * append a name, sometimes with an argument, to `events`; others fill their own list or field,
 * such as hallPosts, messages, sounds or navigations. Tests set hallPresent and deviceFailed to
 * shape answers, and call `choose` later to answer a reading choice. Unload and EndProgram record
 * their event and then throw ProgramEndedForTest, so a test catches the end instead of the process
 * stopping.
 */
#pragma once
// One recorder for every role a table hands its handlers: the hall, the
// exits, the dialogs, sound, chat, video and the web panes. What they are
// asked lands in one event list, so a test sees the order across roles.

#include "chat/chat.h"
#include "display/dialogs.h"
#include "net/hall.h"
#include "sound/sound.h"
#include "table/exits.h"
#include "video/video.h"
#include "web/web_panes.h"

#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace drovash {

// Thrown by the recorder's EndProgram, as the real end never returns.
struct ProgramEndedForTest {};

class RecordingRoles : public Hall,
                       public Exits,
                       public Dialogs,
                       public Sound,
                       public Chat,
                       public Video,
                       public WebPanes {
public:
    // Names mostly match the method, but some are renamed to keep roles apart: HideWindows records
    // HideChatWindows, and Shutdown records VideoShutdown.
    std::vector<std::string> events;
    std::vector<int> panesAtBack; // web panes sent behind the table's pieces
    // Hall posts go here and not to events, so their order against other roles is not recorded.
    std::vector<std::uint32_t> hallPosts;
    std::vector<std::pair<int, QString>> navigations;
    QStringList messages; // message boxes, and the other-exit notices
    QStringList opened;   // pages opened in the browser
    QStringList sounds;   // effects by file name, voices as file@channel
    QStringList musicStopsIfPlaying;
    // Each starts at 100 until SetPlayerVolumes records a pair.
    std::pair<int, int> playerVolumes{100, 100};
    bool deviceFailed = false;
    std::vector<std::vector<ReadingCard>> offered;
    // Holds the callback from the latest ChooseReading; a test calls it to answer as the chooser
    // would.
    std::function<void(int)> choose;
    // FindHall returns this; a test sets it false to act as if no hall is found.
    bool hallPresent = true;

    bool FindHall() override { return hallPresent; }
    void PostToHall(std::uint32_t message) override { hallPosts.push_back(message); }
    void RestoreHall() override { events.push_back("RestoreHall"); }
    void MinimizeHall() override { events.push_back("MinimizeHall"); }

    void ReturnToHall() override { events.push_back("ReturnToHall"); }
    void LeaveForHall() override { events.push_back("LeaveForHall"); }
    void ToggleLeaveDialog() override { events.push_back("ToggleLeaveDialog"); }
    void HideLeaveDialog() override { events.push_back("HideLeaveDialog"); }
    void SendLeave(std::function<void()> then) override {
        events.push_back("SendLeave");
        // The continuation runs at once, so whatever follows the leave happens before SendLeave
        // returns.
        then();
    }
    void CloseTable() override { events.push_back("CloseTable"); }
    [[noreturn]] void Unload() override {
        events.push_back("Unload");
        // The event is pushed before throwing so it stays recorded when the test catches the end.
        throw ProgramEndedForTest{};
    }
    [[noreturn]] void EndProgram() override {
        events.push_back("EndProgram");
        throw ProgramEndedForTest{};
    }

    void ShowMessage(const QString &text) override { messages << text; }
    void ChooseReading(const std::vector<std::vector<ReadingCard>> &readings,
                       std::function<void(int)> chosen) override {
        // The readings are copied, so a test can inspect them after the caller's vector is gone.
        offered = readings;
        choose = std::move(chosen);
    }
    void ShowIllegalPlayNotice() override { events.push_back("notice"); }
    // This hide, like CloseOtherExitNotice, SetMusicVolume and PlaceEmptied, leaves no trace.
    void HideIllegalPlayNotice() override {}
    void ShowOtherExitNotice(const QString &text, bool modal) override {
        // A modal notice gets a "modal: " prefix; both kinds share messages with ShowMessage.
        messages << (modal ? QStringLiteral("modal: ") : QString()) + text;
    }
    void CloseOtherExitNotice() override {}
    void HideSideWindows() override { events.push_back("HideSideWindows"); }
    void ShowHistoryBoard() override { events.push_back("ShowHistoryBoard"); }
    void ShowScoreBoard() override { events.push_back("ShowScoreBoard"); }
    void ToggleScoreBoard(int handNo) override {
        events.push_back("ToggleScoreBoard " + std::to_string(handNo));
    }
    void ToggleHistoryBoard() override { events.push_back("ToggleHistoryBoard"); }
    bool OpenInBrowser(const QString &address) override {
        opened << address;
        // Always reports the page as opened.
        return true;
    }

    // Music as its file name, with "~loop" when it loops.
    void PlayMusic(const QString &file, bool loop) override {
        sounds << file + (loop ? QStringLiteral("~loop") : QString());
    }
    void PlayEffect(const QString &file, int) override { sounds << file; }
    void PlayVoice(const QString &file, int channel) override {
        // A voice from v.wav on channel 2 is recorded as v.wav@2; effects drop their int argument.
        sounds << QStringLiteral("%1@%2").arg(file).arg(channel);
    }
    void StopMusic() override { events.push_back("StopMusic"); }
    void StopMusicIfPlaying(const QString &file) override { musicStopsIfPlaying << file; }
    void SetPlayerVolumes(int music, int effects) override { playerVolumes = {music, effects}; }
    bool DeviceFailed() const override { return deviceFailed; }
    void SetMusicVolume(int) override {}
    void StopEffects() override { events.push_back("StopEffects"); }
    void ToggleSettingsWindow() override { events.push_back("ToggleSettingsWindow"); }
    void HideSettingsWindow() override { events.push_back("HideSettingsWindow"); }

    void HandleChat(const Frame &) override { events.push_back("chat line"); }
    void ShowTalkWindow() override { events.push_back("ShowTalkWindow"); }
    void ToggleTalkWindow() override { events.push_back("ToggleTalkWindow"); }
    void SendInputLine() override { events.push_back("SendInputLine"); }
    void AddressPlayer(int view) override {
        events.push_back("AddressPlayer " + std::to_string(view));
    }
    void HideWindows() override { events.push_back("HideChatWindows"); }
    void HideTalkWindow() override { events.push_back("HideTalkWindow"); }
    void TableClosed() override { events.push_back("TableClosed"); }
    void PlaceEmptied(int) override {}

    // Only the account is recorded; the first argument and the byte array are ignored.
    void Login(const QString &, const QString &account, const QByteArray &) override {
        events.push_back("VideoLogin " + account.toStdString());
    }
    void StartCamera() override { events.push_back("StartCamera"); }
    void PlayerLeft(int view) override { events.push_back("PlayerLeft " + std::to_string(view)); }
    void UnlinkAccount(const QString &account) override {
        events.push_back("UnlinkAccount " + account.toStdString());
    }
    void CloseLocalWindow() override { events.push_back("CloseLocalWindow"); }
    void LinkPlayer(int view) override { events.push_back("LinkPlayer " + std::to_string(view)); }
    void DropPeers() override { events.push_back("DropPeers"); }
    void LeftTable() override { events.push_back("VideoLeftTable"); }
    void NextTable() override { events.push_back("VideoNextTable"); }
    void CloseEnlargedWindows() override { events.push_back("CloseEnlargedWindows"); }
    void RepaintPanes() override { events.push_back("RepaintPanes"); }
    void Shutdown() override { events.push_back("VideoShutdown"); }

    void Navigate(int pane, const QString &address) override {
        // Pane and address are kept together, in call order.
        navigations.emplace_back(pane, address);
    }
    void ShowAtBack(int pane) override { panesAtBack.push_back(pane); }
};

} // namespace drovash
