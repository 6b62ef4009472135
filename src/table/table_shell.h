#pragma once
// What the message handlers ask of the shell above them: the hall, the end of
// the program, message boxes, the web panes and the session timers. The Table
// implements it; tests implement what they watch.

#include "net/pump_host.h"

#include <QString>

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
    // Brings the table window in front of the hall once the table is full.
    virtual void RaiseTableWindow() {}
    // The local camera over the player's picture; sets VideoReady when it opens.
    virtual void StartCamera() {}
    // Matches an opponent to a video peer.
    virtual void LinkPlayer(int /*view*/) {}
};

} // namespace drovash
