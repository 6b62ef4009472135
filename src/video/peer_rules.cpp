/*
 * Pure decisions over the two slot states: SlotToLink picks where to ask for a link,
 * ThrottledFrameGoes paces frames to peers below the full stream, and RouteArrivedFrame places
 * received frames; none of them talks to the relay.
 */
#include "video/peer_rules.h"

namespace drovash {

namespace {

bool Free(const PeerSlot &slot) {
    return slot.state < PeerStates::Linking;
}

// Frames sent to a linked peer below the full stream before it waits, and
// the count at which the next one goes again.
constexpr std::int16_t OpeningFrames = 3;
constexpr std::int16_t ResumeAfter = 22;

} // namespace

int SlotToLink(const QString &account, int firstSlot, const PeerSlots &peers) {
    if (account.isEmpty())
        return 0;
    int slot = 0;
    for (int s = 1; s <= PeerSlotCount && slot == 0; ++s)
        if (peers[static_cast<std::size_t>(s - 1)].account == account)
            slot = s;
    for (int s = 1; s <= PeerSlotCount && slot == 0; ++s)
        if (Free(peers[static_cast<std::size_t>(s - 1)]))
            slot = s;
    if (slot == 0)
        slot = firstSlot;
    if (slot < 1 || slot > PeerSlotCount)
        return 0;
    // Example: slot 1 holds "bob" at state 10 and slot 2 is free; for "bob" slot 1 is found but is
    // already linked, so 0; for "ann" slot 2 is returned.
    return peers[static_cast<std::size_t>(slot - 1)].state < PeerStates::Linked ? slot : 0;
}

bool ThrottledFrameGoes(std::int16_t &sent) {
    if (sent < OpeningFrames) {
        ++sent;
        return true;
    }
    // Frames 1 to 3 go, frames 4 to 23 only raise sent to 23, frame 24 goes and sent falls back to
    // 3, so one frame in twenty-one goes.
    if (sent > ResumeAfter) {
        sent = OpeningFrames;
        return true;
    }
    ++sent;
    return false;
}

ArrivedFrame RouteArrivedFrame(const PeerSlot &slot, const QString &leftAccount,
                               const QString &rightAccount, const std::array<bool, 2> &paneClosed) {
    ArrivedFrame frame;
    if (slot.account.isEmpty())
        return frame;
    if (slot.account == leftAccount)
        frame.view = 1;
    else if (slot.account == rightAccount)
        frame.view = 2;
    else
        return frame;
    frame.show =
        slot.state >= PeerStates::Linked && !paneClosed[static_cast<std::size_t>(frame.view - 1)];
    frame.store = frame.view == 2 || frame.show;
    return frame;
}

} // namespace drovash
