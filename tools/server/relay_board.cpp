/*
 * Pairs the video streams of players seated at the table. Each connection is a session that logs
 * in and waits until the roster admits or refuses it. A session has numbered peer slots, and a
 * link is always two-sided: each end holds a slot naming the other's account. Messages enter
 * through Received, while SeatsChanged, LoginDue and Closed keep sessions in line with the roster
 * and the connections. All sending, closing and logging goes through output_.
 */
#include "server/relay_board.h"

#include <algorithm>

namespace drovash::server {

// A session entry exists as soon as a login arrives, so being present is not the same as being
// logged in.
bool RelayBoard::LoggedIn(SessionId session) const {
    const auto it = sessions_.find(session);
    return it != sessions_.end() && it->second.loggedIn;
}

// Slots count from 1 up to the count given at login. An unknown session or a slot outside that
// range gives null.
RelayBoard::Peer *RelayBoard::PeerAt(SessionId id, int slot) {
    const auto it = sessions_.find(id);
    if (it == sessions_.end() || slot < 1 || slot > static_cast<int>(it->second.peers.size()))
        return nullptr;
    return &it->second.peers[static_cast<std::size_t>(slot - 1)];
}

// Only logged-in sessions are matched. Admit ends any older session of the same account, so at
// most one is found.
std::map<SessionId, RelayBoard::Session>::iterator
RelayBoard::SessionOf(const std::string &account) {
    return std::find_if(sessions_.begin(), sessions_.end(), [&](const auto &entry) {
        return entry.second.loggedIn && entry.second.account == account;
    });
}

// Returns the 1-based slot asking for or linked to `account`, or 0. With peers [free, asked for
// bob], SlotOf for bob is 2.
int RelayBoard::SlotOf(SessionId id, const std::string &account) const {
    const auto it = sessions_.find(id);
    if (it == sessions_.end())
        return 0;
    const std::vector<Peer> &peers = it->second.peers;
    const auto peer = std::find_if(peers.begin(), peers.end(), [&](const Peer &p) {
        return p.state >= kPeerAsked && p.account == account;
    });
    return peer == peers.end() ? 0 : static_cast<int>(peer - peers.begin()) + 1;
}

void RelayBoard::Report(SessionId id, int slot) {
    if (const Peer *peer = PeerAt(id, slot))
        output_.Send(id, {.type = RelayType::PeerState,
                          .value = peer->state,
                          .slot = slot,
                          .account = QString::fromStdString(peer->account)});
}

// A second login on a session that already exists is ignored.
void RelayBoard::Received(SessionId id, const RelayMessage &m) {
    const auto it = sessions_.find(id);
    if (m.type == RelayType::Login) {
        if (it == sessions_.end())
            Login(id, m);
        return;
    }
    if (it == sessions_.end() || !it->second.loggedIn) {
        output_.Close(id); // nothing but a login before the answer to one
        return;
    }
    switch (m.type) {
    case RelayType::Logout:
        End(id, true);
        break;
    case RelayType::ConnectPeer:
        Connect(id, m.slot, m.account.toStdString());
        break;
    case RelayType::DropPeer:
        DropSlot(id, m.slot);
        break;
    case RelayType::WantStream:
        WantStream(id, m.slot);
        break;
    case RelayType::Format:
    case RelayType::Setting:
    case RelayType::VideoFrame:
        Forward(id, m);
        break;
    default:
        break;
    }
}

void RelayBoard::Login(SessionId id, const RelayMessage &m) {
    Session &s = sessions_[id];
    s.account = m.account.toStdString();
    s.token = m.token.toStdString();
    // The slot count is whatever the client asked for in its login.
    s.peers.resize(static_cast<std::size_t>(m.value));
    switch (roster_.VideoAdmission(s.account, s.token)) {
    case Admission::Seated:
        Admit(id);
        break;
    case Admission::WrongToken:
        Refuse(id);
        break;
    case Admission::Absent:
        break; // the game login may still be on its way: SeatsChanged or LoginDue decide
    }
}

void RelayBoard::Admit(SessionId id) {
    Session &s = sessions_.at(id);
    // The new session is not yet marked logged in, so SessionOf can only find an older one, never
    // this session itself.
    const auto older = SessionOf(s.account);
    if (older != sessions_.end())
        End(older->first, true); // the newest login of an account wins
    s.loggedIn = true;
    output_.Log("video: " + s.account + " logged in");
    output_.Send(id, {.type = RelayType::ServerState, .value = kVideoLoggedIn});
    // Players who asked for this one before it came link now.
    const std::string account = s.account;
    // Sessions that asked for this account while it was absent get linked now, if they are not
    // linked already.
    for (auto &[other, session] : sessions_)
        if (other != id && session.loggedIn)
            if (const int slot = SlotOf(other, account);
                slot && PeerAt(other, slot)->state < kPeerLinked)
                TryLink(other, slot);
}

// Sends the logged-out notice before closing and forgets the session.
void RelayBoard::Refuse(SessionId id) {
    output_.Log("video: login of " + sessions_.at(id).account + " refused");
    output_.Send(id, {.type = RelayType::ServerState, .value = kVideoLoggedOut});
    output_.Close(id);
    sessions_.erase(id);
}

// When the login wait ends: a connection that never asked to log in is closed, and one still
// waiting is refused.
void RelayBoard::LoginDue(SessionId id) {
    const auto it = sessions_.find(id);
    if (it == sessions_.end())
        output_.Close(id); // connected but never asked to log in
    else if (!it->second.loggedIn)
        Refuse(id);
}

// notify: the connection is still there to hear that it is logged out.
void RelayBoard::End(SessionId id, bool notify) {
    // Every slot is dropped while the session is still in the map, because DropSlot reads this
    // session's account to free the other ends.
    const auto it = sessions_.find(id);
    if (it == sessions_.end())
        return;
    for (int slot = 1; slot <= static_cast<int>(it->second.peers.size()); ++slot)
        DropSlot(id, slot);
    if (it->second.loggedIn)
        output_.Log("video: " + it->second.account + " logged out");
    sessions_.erase(it);
    if (notify) {
        output_.Send(id, {.type = RelayType::ServerState, .value = kVideoLoggedOut});
        output_.Close(id);
    }
}

void RelayBoard::Closed(SessionId id) {
    End(id, false);
}

void RelayBoard::SeatsChanged() {
    // The ids are copied first, because End and Refuse erase entries from the map.
    std::vector<SessionId> ids;
    for (const auto &[id, session] : sessions_)
        ids.push_back(id);
    for (const SessionId id : ids) {
        const auto it = sessions_.find(id);
        if (it == sessions_.end())
            continue;
        const Admission admission = roster_.VideoAdmission(it->second.account, it->second.token);
        if (it->second.loggedIn && admission != Admission::Seated)
            End(id, true);
        else if (!it->second.loggedIn && admission == Admission::Seated)
            Admit(id);
        else if (!it->second.loggedIn && admission == Admission::WrongToken)
            Refuse(id);
    }
    // An ask for a player who left the table ends; a link ended with its session.
    for (auto &[id, session] : sessions_)
        for (int slot = 1; slot <= static_cast<int>(session.peers.size()); ++slot) {
            // Only slots still waiting are cleared here; a link ends when its session ends.
            Peer &peer = session.peers[static_cast<std::size_t>(slot - 1)];
            if (peer.state == kPeerAsked && !roster_.IsSeated(peer.account)) {
                peer = Peer{};
                Report(id, slot);
            }
        }
}

void RelayBoard::Connect(SessionId id, int slot, const std::string &account) {
    Peer *peer = PeerAt(id, slot);
    // Asking for one's own account does nothing.
    if (!peer || account == sessions_.at(id).account)
        return;
    if (peer->account == account && peer->state >= kPeerLinked) {
        Report(id, slot); // linked already
        return;
    }
    // A slot that asks for or links to a different account is dropped first, which also frees the
    // other side.
    if (peer->state >= kPeerAsked && peer->account != account)
        DropSlot(id, slot);
    const int elsewhere = SlotOf(id, account);
    if ((elsewhere && elsewhere != slot) || !roster_.IsSeated(account)) {
        *peer = Peer{};
        Report(id, slot); // one slot per peer, and only players at this table
        return;
    }
    *peer = Peer{account, kPeerAsked};
    TryLink(id, slot);
}

// Links the slot's asked-for account when it is logged in and has a slot to give.
void RelayBoard::TryLink(SessionId id, int slot) {
    // Prefers the slot the other side already holds for this account, and otherwise its first free
    // slot.
    Peer &peer = *PeerAt(id, slot);
    const auto other = SessionOf(peer.account);
    const std::string &account = sessions_.at(id).account;
    int otherSlot = 0;
    if (other != sessions_.end()) {
        otherSlot = SlotOf(other->first, account);
        if (!otherSlot) {
            const std::vector<Peer> &theirs = other->second.peers;
            const auto free = std::find_if(theirs.begin(), theirs.end(),
                                           [](const Peer &p) { return p.state < kPeerAsked; });
            otherSlot = free == theirs.end() ? 0 : static_cast<int>(free - theirs.begin()) + 1;
        }
    }
    if (!otherSlot) {
        Report(id, slot); // asked; links when the peer logs in or frees a slot
        return;
    }
    // Both slots become linked at once, so each end names the other.
    peer.state = kPeerLinked;
    *PeerAt(other->first, otherSlot) = Peer{account, kPeerLinked};
    output_.Log("video: " + account + " linked to " + peer.account);
    Report(id, slot);
    Report(other->first, otherSlot);
    // Each end sends its first frames to the other.
    output_.Send(id, {.type = RelayType::PeerRequest, .value = kRequestFirstFrames, .slot = slot});
    output_.Send(other->first,
                 {.type = RelayType::PeerRequest, .value = kRequestFirstFrames, .slot = otherSlot});
}

void RelayBoard::DropSlot(SessionId id, int slot) {
    Peer *peer = PeerAt(id, slot);
    if (!peer || peer->state < kPeerAsked)
        return;
    // A linked slot also frees the matching slot on the other side; a slot that was only asking
    // affects just this side.
    if (peer->state >= kPeerLinked) {
        const auto other = SessionOf(peer->account);
        const int otherSlot =
            other == sessions_.end() ? 0 : SlotOf(other->first, sessions_.at(id).account);
        if (otherSlot) {
            *PeerAt(other->first, otherSlot) = Peer{};
            Report(other->first, otherSlot);
        }
    }
    *peer = Peer{};
    Report(id, slot);
}

// The receiver on `slot` wants every frame of its peer.
void RelayBoard::WantStream(SessionId id, int slot) {
    // The change lands on the other session's slot, the sender's side, and only moves it from
    // linked to full.
    const Peer *peer = PeerAt(id, slot);
    if (!peer || peer->state < kPeerLinked)
        return;
    const auto other = SessionOf(peer->account);
    const int otherSlot =
        other == sessions_.end() ? 0 : SlotOf(other->first, sessions_.at(id).account);
    Peer *sender = otherSlot ? PeerAt(other->first, otherSlot) : nullptr;
    if (!sender || sender->state != kPeerLinked)
        return;
    sender->state = kPeerFull;
    Report(other->first, otherSlot);
    output_.Send(other->first,
                 {.type = RelayType::PeerRequest, .value = kRequestFullStream, .slot = otherSlot});
}

void RelayBoard::Forward(SessionId id, const RelayMessage &m) {
    // Relays only between two linked ends. If A's slot 2 is linked to B, and B's slot 1 is A, a
    // frame from A on slot 2 reaches B marked as slot 1.
    const Peer *peer = PeerAt(id, m.slot);
    if (!peer || peer->state < kPeerLinked)
        return;
    const auto other = SessionOf(peer->account);
    const int otherSlot =
        other == sessions_.end() ? 0 : SlotOf(other->first, sessions_.at(id).account);
    if (otherSlot && PeerAt(other->first, otherSlot)->state >= kPeerLinked)
        output_.Send(other->first, {.type = m.type, .slot = otherSlot, .data = m.data});
}

} // namespace drovash::server
