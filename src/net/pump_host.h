#pragma once
// What the pump sets off above the transport: the dispatcher, the hall, and
// the table's controls. The shell implements it; every call defaults to
// nothing so a test overrides only what it watches.

#include "protocol/frame.h"

#include <cstdint>

namespace drovash {

class PumpHost {
public:
    virtual ~PumpHost() = default;

    virtual void DispatchFrame(const Frame &) {}

    // The hall. FindHall searches afresh; RestoreHall and MinimizeHall end
    // the program when the hall is gone.
    virtual bool FindHall() { return true; }
    virtual void PostToHall(std::uint32_t) {}
    virtual void RestoreHall() {}
    virtual void MinimizeHall() {}
    virtual void ReturnToHall() {}
    virtual void EndProgram() {}
    virtual void LoadReconnectForm() {}

    // Table controls the tasks touch.
    virtual bool ResultPictureVisible() { return false; }
    virtual void HideResultPicture() {}
    virtual void SetChatButtonPicture(int /*anNiuPicIndex*/) {}
    virtual void ShowCountdown(int /*value*/, bool /*warning*/) {}
    virtual void HideClock() {}
    virtual void PlayCountdownWarning() {}
    virtual void EnableMainForm() {}
    virtual void HidePlayControls() {}
    virtual void HideAway() {}
    virtual void LowerRaisedCards() {}
    virtual void MarkLocalPass() {}
    virtual void ShowAutoPlayedCard(int /*handIndex*/) {}
    virtual void HideBidButtons() {}
    virtual void LatchStartButton() {}
    virtual void PrepareNewHand() {} // ResetTable, then ClearSeatsAndQueues
    virtual void HideWordPicture(int /*view*/) {}
};

} // namespace drovash
