#pragma once
// The rules that tie the table's players to the two video peer slots: which
// slot a player is linked on, which linked peers get a captured frame, and
// which view a received frame belongs to. Slots are numbered 1 and 2.

#include "video/relay_protocol.h"

#include <QString>

#include <array>
#include <cstdint>

namespace drovash {

inline constexpr int PeerSlotCount = 2;
// A slot's link state, as the relay reports it: below Linking free, below
// Linked still linking, from Linked on joined, and at FullStream the peer
// takes every frame.
namespace PeerStates {
inline constexpr int Linking = kPeerAsked;
inline constexpr int Linked = kPeerLinked;
inline constexpr int FullStream = kPeerFull;
} // namespace PeerStates

struct PeerSlot {
    QString account; // empty when free
    int state = 0;
};
using PeerSlots = std::array<PeerSlot, PeerSlotCount>; // slot s at index s - 1

// The slot to ask the video server to join `account` on, or 0 when nothing
// is to be asked (an empty account, or the slot is already linked). A slot
// that already holds the account keeps it; otherwise the first free slot
// from 1 is taken, and with none free `firstSlot` stays.
int SlotToLink(const QString &account, int firstSlot, const PeerSlots &peers);

// Whether a captured frame goes to a linked peer below the full stream,
// counting in `sent`: the first three frames, then one in every twenty-one.
bool ThrottledFrameGoes(std::int16_t &sent);

// Where a frame from a peer slot goes. View 1 keeps its last frame only
// when it shows it; view 2 keeps every frame, shown or not.
struct ArrivedFrame {
    int view = 0;       // 1 or 2; 0: the frame is dropped
    bool show = false;  // painted into the view's pane
    bool store = false; // kept as the view's last frame
};
ArrivedFrame RouteArrivedFrame(const PeerSlot &slot, const QString &leftAccount,
                               const QString &rightAccount, const std::array<bool, 2> &paneClosed);

} // namespace drovash
