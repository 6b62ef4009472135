#pragma once
// The table server's whole game behind one object: sessions (login,
// reconnect, leaving), seating and readiness, the hands with their clocks and
// the computer players. Plain C++: a front end feeds it frames and the time,
// and carries out what it asks of TableOutput.

#include "protocol/frame.h"
#include "server/profiles.h"
#include "server/seat_roster.h"
#include "server/table_hand.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace drovash::server {

using ConnectionId = std::uint64_t;

struct TableOptions {
    int computerPlayers = 2;
    std::uint64_t seed = 1;
    int turnSeconds = 20;
    int graceSeconds = 3; // the server's clock waits this long past the client's
    std::uint32_t roomBase = 100;
    bool coins = true; // else gold bars
    int thinkMs = 800;
    std::string adUrl;
    std::int64_t startingCoins = 10000;
    int readySeconds = 0;      // > 0: a seated player is made ready after this long
    int reconnectSeconds = 90; // how long a dropped player's seat is kept
    int handLimit = 0;         // > 0: no hand starts once this many were settled
    int closeAfterHands = 0;   // > 0: the table closes once this many were settled
    // When every seat passes the bidding: the first bidder takes the hand at
    // the lowest bid instead of a new deal (tables of silent clients settle).
    bool firstBidderTakesAllPass = false;
    int handPauseMs = 0; // no hand starts sooner than this after a settlement
    // After a settlement each computer player waits a pause drawn from this
    // range before it says it is ready: two ready opponents start the next hand
    // on the client's table, which would wipe the settlement off the screen.
    // Once every person at the table is ready, they wait only the think time.
    int readyPauseMinMs = 4000;
    int readyPauseMaxMs = 8000;
    std::u16string closeNotice = u"牌桌已结束，感谢参与。";
};

class TableOutput {
public:
    virtual ~TableOutput() = default;
    virtual void Send(ConnectionId connection, const Frame &frame) = 0;
    virtual void Close(ConnectionId connection) = 0;
    virtual void Log(const std::string &line) = 0;
    // The table closed: every player was sent the notice and dropped.
    virtual void TableClosed() {}
    // A player sat down, logged in again or gave up the seat.
    virtual void SeatsChanged() {}
};

class TableEngine : public SeatRoster, private HandEvents {
public:
    TableEngine(const TableOptions &options, TableOutput &output, std::int64_t nowMs);

    // Times are milliseconds of one steady clock; they only ever grow.
    void Received(ConnectionId connection, const Frame &frame, std::int64_t nowMs);
    void Disconnected(ConnectionId connection, std::int64_t nowMs);
    void Tick(std::int64_t nowMs);
    // Sends the table-closed notice to every player and drops them; from then
    // on the table turns every connection away.
    void CloseTable(QStringView notice);

    int HandsSettled() const { return handsSettled_; }
    bool Closed() const { return closed_; }
    bool HandRunning() const { return hand_.has_value(); }
    const PlayerProfile *ProfileAt(int seat) const;
    Admission VideoAdmission(const std::string &account, const std::string &token) const override;
    bool IsSeated(const std::string &account) const override;

private:
    struct Seat {
        bool taken = false;
        bool computer = false;
        bool ready = false;
        // Told of being short of the base; not told again until the coins
        // change or the player readies by hand.
        bool toldShort = false;
        std::optional<ConnectionId> connection;
        PlayerProfile profile;
        SessionTagBytes tag{};
        std::string token;         // of the game login, for the video relay's admission
        std::vector<Frame> missed; // frames sent while the player was away
        std::int64_t droppedAtMs = -1;
        std::int64_t seatedAtMs = 0;
        std::int64_t readyAtMs = 0; // a computer's readiness after a settlement
    };

    void ToSeat(int seat, const Frame &frame) override;
    void Note(const std::string &line) override;
    void SendTo(ConnectionId connection, const Frame &frame, SessionTagBytes tag);

    void Login(ConnectionId connection, const Frame &frame, std::int64_t nowMs);
    void Reconnect(ConnectionId connection, const Frame &frame);
    void Rebind(int seat, ConnectionId connection);
    SessionTagBytes FreshTag();
    void GiveUniqueNickName(int seat);
    void SendSeating(int newcomer);
    void SeatMessage(int seat, const Frame &frame, std::int64_t nowMs);
    void MarkReady(int seat);
    void Leave(int seat);
    void FreeSeat(int seat);
    void RelayChat(int seat, const Frame &frame);
    // A computer player sometimes says a quick phrase, so bubbles show at a practice table.
    void MaybeComputerPhrase();

    void HandBid(int seat, const Frame &frame);
    void HandPlay(int seat, const Frame &frame);
    void RunDue(std::int64_t nowMs);
    bool StepOnce(std::int64_t nowMs);
    bool TryStartHand(std::int64_t nowMs);
    void ActForComputer(int seat);
    void ActOnTimeout(int seat);
    void ScheduleTurn(std::int64_t nowMs);
    void SettleHand(std::int64_t nowMs);
    void DrawComputerReadyPauses(std::int64_t nowMs);
    bool AnnounceShortCoins();
    void DropExpired(std::int64_t nowMs);
    std::optional<int> SeatOf(ConnectionId connection) const;
    std::array<std::int64_t, kSeats> Coins() const;

    TableOptions options_;
    TableOutput &output_;
    std::mt19937_64 rng_;
    // The computers' chat draws apart, so talking never changes the deals of a seed.
    std::mt19937_64 chatRng_;
    // The computers' ready pauses draw apart too.
    std::mt19937_64 readyRng_;
    std::array<Seat, kSeats> seats_;
    std::map<ConnectionId, int> links_; // logged-in connections and their seats
    // Every account seen since the server started, as it last sat at the
    // table: a player who comes back is the same player, coins and all.
    std::map<std::string, PlayerProfile> accounts_;
    std::optional<TableHand> hand_;
    int handsStarted_ = 0;
    int handsSettled_ = 0;
    std::int64_t nowMs_ = 0;
    std::int64_t turnDueMs_ = 0; // when the actor's time runs out or a computer acts
    std::int64_t lastSettledMs_ = 0;
    bool closed_ = false;
};

} // namespace drovash::server
