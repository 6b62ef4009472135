#pragma once
// The video relay's bookkeeping without sockets: which connection is logged
// in as which seated player, and which of their peer slots are linked to
// whom. A front end feeds it decoded messages and carries out what it asks
// of RelayOutput. RELAY.md in src/video describes the messages.

#include "server/seat_roster.h"
#include "video/relay_protocol.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace drovash::server {

using SessionId = std::uint64_t;

class RelayOutput {
public:
    virtual ~RelayOutput() = default;
    virtual void Send(SessionId session, const RelayMessage &message) = 0;
    // Ends the connection once what was sent to it has gone out.
    virtual void Close(SessionId session) = 0;
    virtual void Log(const std::string &line) = 0;
};

class RelayBoard {
public:
    RelayBoard(const SeatRoster &roster, RelayOutput &output) : roster_(roster), output_(output) {}

    void Received(SessionId session, const RelayMessage &message);
    // The connection is gone: its links end on the other side.
    void Closed(SessionId session);
    // The seats changed: logins wait for or lose their seat, asks for a peer who left end.
    void SeatsChanged();
    // A connection's time to be admitted is up.
    void LoginDue(SessionId session);

    bool LoggedIn(SessionId session) const;
    // The connection sent a login (admitted or still waiting for its seat).
    bool Knows(SessionId session) const { return sessions_.contains(session); }

private:
    struct Peer {
        std::string account;
        int state = kPeerFree;
    };
    struct Session {
        std::string account;
        std::string token;
        bool loggedIn = false;
        std::vector<Peer> peers; // slot n at index n - 1
    };

    void Login(SessionId id, const RelayMessage &m);
    void Admit(SessionId id);
    void Refuse(SessionId id);
    void End(SessionId id, bool notify);
    void Connect(SessionId id, int slot, const std::string &account);
    void TryLink(SessionId id, int slot);
    void DropSlot(SessionId id, int slot);
    void WantStream(SessionId id, int slot);
    void Forward(SessionId id, const RelayMessage &m);

    Peer *PeerAt(SessionId id, int slot);
    // The logged-in session of an account, if any.
    std::map<SessionId, Session>::iterator SessionOf(const std::string &account);
    // The slot of `id` linked to (or asking for) that account, 0 when none.
    int SlotOf(SessionId id, const std::string &account) const;
    void Report(SessionId id, int slot);

    const SeatRoster &roster_;
    RelayOutput &output_;
    std::map<SessionId, Session> sessions_;
};

} // namespace drovash::server
