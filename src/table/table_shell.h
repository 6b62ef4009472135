#pragma once
// What the message handlers ask of the shell above them: the hall, the end of
// the program, message boxes, the web panes and the session timers. The Table
// implements it; tests implement what they watch.

#include "net/pump_host.h"

#include <QString>

#include <functional>
#include <vector>

namespace drovash {

class TableShell : public PumpHost {
public:
    // A notice box with an OK button; blocks until the user closes it.
    virtual void ShowMessage(const QString & /*text*/) {}
    // Web panes 1 and 2 show an address; only http and https reach them.
    virtual void NavigateWebPane(int /*pane*/, const QString & /*address*/) {}
    virtual void SetKeepAlive(bool /*on*/) {}
    virtual void StopMusic() {}
    virtual void CloseOtherExitNotice() {}
    // While held, the pump runs no task: frames wait in the receive ring.
    virtual void HoldPump(bool /*hold*/) {}
    // A sound effect of the table's sound folder, when sound is on.
    virtual void PlayEffect(const QString & /*file*/) {}
    // The background music's volume, in the sound settings' units (3000 after a settlement).
    virtual void SetMusicVolume(int /*volume*/) {}
    // A spoken voice of the voice folder on an effect channel, when voices are on.
    virtual void PlayVoice(const QString & /*file*/, int /*channel*/) {}
    // The illegal-play notice ChuPai, centred over the table.
    virtual void ShowIllegalPlayNotice() {}
    virtual void HideIllegalPlayNotice() {}
    // The leave dialog: shown centred, or hidden when it shows.
    virtual void ToggleLeaveDialog() {}
    // The chat history window, topmost, near the bottom of the table.
    virtual void ShowTalkWindow() {}
    // Side windows a click on the table puts away.
    virtual void HideSideWindows() {}
    // The table cannot go on: close it and hand the screen back to the hall.
    virtual void LeaveForHall() {}
    // Asks the player which reading of an ambiguous selection to play, each
    // given as its rank list; the choice arrives later through `chosen` with
    // its index. The table stays usable meanwhile.
    virtual void ChooseReading(const std::vector<std::vector<int>> & /*rankLists*/,
                               std::function<void(int index)> /*chosen*/) {}
    // Brings the table window in front of the hall once the table is full.
    virtual void RaiseTableWindow() {}
    // The local camera over the player's picture; sets VideoReady when it opens.
    virtual void StartCamera() {}
    // Matches an opponent to a video peer.
    virtual void LinkPlayer(int /*view*/) {}
};

} // namespace drovash
