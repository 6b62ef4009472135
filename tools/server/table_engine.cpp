/*
 * Runs one three-seat table: connections log in or reconnect to a seat, seated players' frames go
 * to the ready, bid, play and chat handling, and every outgoing frame is stamped with its seat's
 * two-byte session tag as it leaves. links_ maps each live connection to its seat, while each Seat
 * keeps its profile, token, tag and any frames queued while it had no connection, replayed by
 * Rebind when it returns. Computer players fill seats from the top down at construction and people
 * take the lowest free seat. Each entry point first moves nowMs_ forward, never back, and Received
 * and Disconnected end by calling RunDue.
 */
#include "server/table_engine.h"

#include "protocol/outbound_frames.h"

#include <algorithm>
#include <cctype>

namespace drovash::server {
namespace {

// A login frame carries its account in bytes 16 to 31 and its token as 32 hex digits from byte 32,
// followed by a zero byte at 64.
constexpr std::size_t kAccountAt = 16;
constexpr std::size_t kAccountWidth = 16;
constexpr std::size_t kTokenAt = 32;
constexpr std::size_t kTokenDigits = 32;
// A disconnected seat queues at most this many frames; later ones are dropped instead of growing
// the queue.
constexpr std::size_t kMostMissedFrames = 512;
constexpr std::uint8_t kTableFull = 2; // "the game failed to start"

std::optional<std::string> AccountOf(const Frame &frame) {
    std::string account;
    // The account ends at the first zero byte or after 16 bytes; any byte outside printable ASCII,
    // space included, refuses the whole account, and an empty account counts as none.
    for (std::size_t i = kAccountAt; i < kAccountAt + kAccountWidth && frame[i] != 0; ++i) {
        if (frame[i] < 0x21 || frame[i] > 0x7E)
            return std::nullopt;
        account.push_back(static_cast<char>(frame[i]));
    }
    return account.empty() ? std::nullopt : std::optional(account);
}

std::string TokenOf(const Frame &frame) {
    // Takes all 32 bytes with no check; Login uses it only after HasToken has passed.
    return {reinterpret_cast<const char *>(frame.data()) + kTokenAt, kTokenDigits};
}

bool HasToken(const Frame &frame) {
    for (std::size_t i = kTokenAt; i < kTokenAt + kTokenDigits; ++i)
        if (!std::isxdigit(frame[i]))
            return false;
    // Requires exactly 32 hex digits followed by a zero byte, so a 33rd digit or an early
    // terminator fails.
    return frame[kTokenAt + kTokenDigits] == 0;
}

} // namespace

// Separate generators seeded with seed, seed + 1 and seed + 2 keep chat and ready-pause draws from
// shifting the deals drawn from rng_.
TableEngine::TableEngine(const TableOptions &options, TableOutput &output, std::int64_t nowMs)
    : options_(options), output_(output), rng_(options.seed), chatRng_(options.seed + 1),
      readyRng_(options.seed + 2), nowMs_(nowMs) {
    const int computers = std::clamp(options_.computerPlayers, 0, kSeats);
    for (int i = 0; i < computers; ++i) {
        // With two computers they sit at seats 2 and 1, leaving seat 0 to the first person; they
        // start ready.
        const int seat = kSeats - 1 - i; // people take the seats from 0 up
        Seat &s = seats_[static_cast<std::size_t>(seat)];
        s.taken = true;
        s.computer = true;
        s.ready = true;
        s.profile = ComputerProfile(seat, options_.startingCoins, rng_);
        GiveUniqueNickName(seat);
    }
}

// Drawn nick names may repeat; a table shows each one once.
void TableEngine::GiveUniqueNickName(int seat) {
    PlayerProfile &profile = seats_[static_cast<std::size_t>(seat)].profile;
    const auto clashes = [&] {
        return std::any_of(seats_.begin(), seats_.end(), [&](const Seat &other) {
            return other.taken && &other.profile != &profile &&
                   other.profile.nickName == profile.nickName;
        });
    };
    // Tries up to 32 fresh names and keeps the last one even if it still clashes.
    for (int tries = 0; tries < 32 && clashes(); ++tries)
        profile.nickName = HumanProfile(profile.account, 0, rng_).nickName;
}

const PlayerProfile *TableEngine::ProfileAt(int seat) const {
    const Seat &s = seats_[static_cast<std::size_t>(seat)];
    return s.taken ? &s.profile : nullptr;
}

Admission TableEngine::VideoAdmission(const std::string &account, const std::string &token) const {
    const auto it = std::find_if(seats_.begin(), seats_.end(), [&](const Seat &s) {
        return s.taken && !s.computer && s.profile.account == account;
    });
    // A closed table admits nobody, and computer seats never match, so their accounts always
    // answer Absent.
    if (closed_ || it == seats_.end())
        return Admission::Absent;
    return it->token == token ? Admission::Seated : Admission::WrongToken;
}

bool TableEngine::IsSeated(const std::string &account) const {
    // The empty token only separates Absent from the rest: a seated person answers Seated or
    // WrongToken, and both count as seated.
    return VideoAdmission(account, {}) != Admission::Absent;
}

std::optional<int> TableEngine::SeatOf(ConnectionId connection) const {
    const auto it = links_.find(connection);
    return it == links_.end() ? std::nullopt : std::optional(it->second);
}

void TableEngine::Note(const std::string &line) {
    output_.Log(line);
}

void TableEngine::SendTo(ConnectionId connection, const Frame &frame, SessionTagBytes tag) {
    // The frame is copied so that one built frame can be sent to several seats, each with its own
    // tag.
    Frame tagged = frame;
    tagged[FrameAt::SessionTag] = tag[0];
    tagged[FrameAt::SessionTag + 1] = tag[1];
    output_.Send(connection, tagged);
}

void TableEngine::ToSeat(int seat, const Frame &frame) {
    Seat &s = seats_[static_cast<std::size_t>(seat)];
    if (!s.taken || s.computer)
        return;
    // A person without a connection has the frame queued for Rebind, up to kMostMissedFrames;
    // empty and computer seats get nothing.
    if (s.connection)
        SendTo(*s.connection, frame, s.tag);
    else if (s.missed.size() < kMostMissedFrames)
        s.missed.push_back(frame);
}

void TableEngine::Received(ConnectionId connection, const Frame &frame, std::int64_t nowMs) {
    // Time never goes backwards here, even if a caller passes an older nowMs.
    nowMs_ = std::max(nowMs_, nowMs);
    // After CloseTable, any frame that arrives simply closes its connection.
    if (closed_) {
        output_.Close(connection);
        return;
    }
    const std::uint8_t command = CommandOf(frame);
    const std::optional<int> seat = SeatOf(connection);
    // Login and reconnect frames count only from a connection with no seat; from a seated one they
    // fall through to SeatMessage instead.
    if (command == Command::Login && !seat)
        Login(connection, frame, nowMs_);
    else if (command == Command::ReconnectLogin && !seat)
        Reconnect(connection, frame);
    else if (seat)
        SeatMessage(*seat, frame, nowMs_);
    else
        Note("frame " + std::to_string(command) + " before login ignored");
    RunDue(nowMs_);
}

void TableEngine::Login(ConnectionId connection, const Frame &frame, std::int64_t nowMs) {
    const std::optional<std::string> account = AccountOf(frame);
    if (!account || !HasToken(frame)) {
        Note("login refused: bad account or token");
        // The refusal goes out with an empty tag, as the connection has no seat.
        SendTo(connection, LoginReplyFrame(false, 0, {}), {});
        return;
    }
    const auto known = std::find_if(seats_.begin(), seats_.end(), [&](const Seat &s) {
        return s.taken && !s.computer && s.profile.account == *account;
    });
    // A seated player's account comes back only with its own token: any other would take the
    // seat, and the video relay would trust the new token.
    if (known != seats_.end() && known->token != TokenOf(frame)) {
        Note("login of " + *account + " refused: the seat is taken under another token");
        SendTo(connection, LoginReplyFrame(false, 0, {}), {});
        return;
    }
    int seat = -1;
    // A returning account gets its own seat back even during a hand; a new account gets the lowest
    // free seat, and only between hands.
    if (known != seats_.end()) {
        seat = static_cast<int>(known - seats_.begin());
    } else if (!hand_) {
        const auto free =
            std::find_if(seats_.begin(), seats_.end(), [](const Seat &s) { return !s.taken; });
        seat = free == seats_.end() ? -1 : static_cast<int>(free - seats_.begin());
    }
    if (seat < 0) {
        Note("login of " + *account + " refused: no free seat");
        Frame refusal = LoginReplyFrame(false, 0, {});
        // Overwrites the refusal's sub-code so a full table reads differently from a failed
        // account or token check.
        refusal[FrameAt::SubCode] = kTableFull;
        SendTo(connection, refusal, {});
        return;
    }
    Seat &s = seats_[static_cast<std::size_t>(seat)];
    // Only a new arrival gets a fresh Seat, profile and tag; a returning one keeps its tag, ready
    // flag and queued frames.
    const bool returning = s.taken;
    if (!returning) {
        s = Seat{};
        s.taken = true;
        const auto kept = accounts_.find(*account);
        // An account that left earlier gets back the profile FreeSeat stored for it, coins
        // included.
        s.profile = kept != accounts_.end() ? kept->second
                                            : HumanProfile(*account, options_.startingCoins, rng_);
        GiveUniqueNickName(seat);
        accounts_[*account] = s.profile;
        s.tag = FreshTag();
        s.seatedAtMs = nowMs;
    }
    Note("login of " + *account + (returning ? ": back at seat " : ": seat ") +
         std::to_string(seat));
    const auto turn = static_cast<std::uint8_t>(std::clamp(options_.turnSeconds, 0, 255));
    // A second login for the same seat replaces the old connection: its link is removed and it is
    // closed, so frames reach only the newest one.
    if (s.connection && *s.connection != connection) {
        links_.erase(*s.connection);
        output_.Close(*s.connection);
    }
    s.connection = connection;
    s.token = TokenOf(frame);
    links_[connection] = seat;
    // The reply goes first so the client sees itself admitted before the seating frames and before
    // Rebind replays what it missed.
    SendTo(connection, LoginReplyFrame(true, turn, options_.adUrl), s.tag);
    SendSeating(seat);
    if (returning)
        Rebind(seat, connection);
    // Called after the token is stored, since a returning login may have changed what
    // VideoAdmission answers.
    output_.SeatsChanged();
}

// A tag no other seat holds, never all zero, so that it names one player.
SessionTagBytes TableEngine::FreshTag() {
    SessionTagBytes tag{};
    const auto inUse = [&] {
        return std::any_of(seats_.begin(), seats_.end(),
                           [&](const Seat &s) { return s.taken && s.tag == tag; });
    };
    // The first byte is drawn from 1 to 255 so the tag is never zero, and the loop repeats while a
    // taken seat holds the same tag; at most three of the 65280 possible tags are ever in use.
    do {
        tag = {static_cast<std::uint8_t>(1 + rng_() % 255),
               static_cast<std::uint8_t>(rng_() % 256)};
    } while (inUse());
    return tag;
}

void TableEngine::Reconnect(ConnectionId connection, const Frame &frame) {
    const SessionTagBytes tag = SessionTagOf(frame);
    // The reconnect login carries the account too; when it does, it must be the tag's.
    const std::optional<std::string> account = AccountOf(frame);
    // The tag alone finds the seat; an account in the frame narrows the match, but a frame without
    // one still reconnects by tag.
    const auto it = std::find_if(seats_.begin(), seats_.end(), [&](const Seat &s) {
        return s.taken && !s.computer && s.tag == tag &&
               (!account || s.profile.account == *account);
    });
    if (it == seats_.end() || tag == SessionTagBytes{}) {
        Note("reconnect with an unknown tag refused");
        SendTo(connection, ReconnectReplyFrame(false), {});
        return;
    }
    const int seat = static_cast<int>(it - seats_.begin());
    if (it->connection && *it->connection != connection) {
        links_.erase(*it->connection);
        output_.Close(*it->connection);
    }
    it->connection = connection;
    links_[connection] = seat;
    // Unlike Login, a reconnect sends no seating frames; Rebind then replays the queued frames and
    // the turn reminder.
    SendTo(connection, ReconnectReplyFrame(true), it->tag);
    Note("seat " + std::to_string(seat) + " reconnected");
    Rebind(seat, connection);
}

// Brings a returning player up to date: what it missed, then its turn.
void TableEngine::Rebind(int seat, ConnectionId connection) {
    Seat &s = seats_[static_cast<std::size_t>(seat)];
    // -1 marks the seat as connected again.
    s.droppedAtMs = -1;
    for (const Frame &frame : s.missed)
        SendTo(connection, frame, s.tag);
    s.missed.clear();
    // Releases the queue's memory, which may have held up to kMostMissedFrames frames.
    s.missed.shrink_to_fit();
    if (hand_)
        if (const auto reminder = hand_->TurnReminder(seat))
            SendTo(connection, *reminder, s.tag);
}

void TableEngine::SendSeating(int newcomer) {
    const Seat &n = seats_[static_cast<std::size_t>(newcomer)];
    const std::uint8_t newcomerBit = SeatBitOf(newcomer);
    // The newcomer's own seat first, then the others'.
    for (int i = 0; i < kSeats; ++i) {
        // The newcomer's own seat comes first and then the others in turn: for seat 1 the order is
        // 1, 2, 0.
        const int seat = (newcomer + i) % kSeats;
        const Seat &s = seats_[static_cast<std::size_t>(seat)];
        if (s.taken && n.connection)
            SendTo(*n.connection, SeatInfoFrame(newcomerBit, SeatBitOf(seat), s.profile, s.ready),
                   n.tag);
    }
    // The others learn of the newcomer through ToSeat, which queues the frame for a player who is
    // currently disconnected.
    for (int seat = 0; seat < kSeats; ++seat)
        if (seat != newcomer)
            ToSeat(seat, SeatInfoFrame(SeatBitOf(seat), newcomerBit, n.profile, n.ready));
}

void TableEngine::SeatMessage(int seat, const Frame &frame, std::int64_t nowMs) {
    constexpr std::uint8_t kLeave = 0;
    constexpr std::uint8_t kReady = 1;
    switch (CommandOf(frame)) {
    case Command::KeepAlive:
        break;
    case Command::Ready:
        // Sub-code 1 readies and 0 leaves; any other sub-code is ignored.
        if (frame[FrameAt::SubCode] == kReady) {
            seats_[static_cast<std::size_t>(seat)].toldShort = false; // readying short: told again
            MarkReady(seat);
        } else if (frame[FrameAt::SubCode] == kLeave)
            Leave(seat);
        break;
    case Command::Bid:
        HandBid(seat, frame);
        break;
    case Command::Play:
        HandPlay(seat, frame);
        break;
    case Command::Chat:
        RelayChat(seat, frame);
        break;
    default:
        Note("seat " + std::to_string(seat) + ": command " + std::to_string(CommandOf(frame)) +
             " ignored");
    }
    (void)nowMs;
}

void TableEngine::MarkReady(int seat) {
    Seat &s = seats_[static_cast<std::size_t>(seat)];
    // Readiness cannot change during a hand, and a repeated ready sends no second announcement.
    if (hand_ || s.ready)
        return;
    s.ready = true;
    HandEvents::ToAll(PlayerReadyFrame(s.profile.account));
}

void TableEngine::Leave(int seat) {
    const Seat &s = seats_[static_cast<std::size_t>(seat)];
    // The account is copied because FreeSeat resets the seat that s refers to.
    const std::string account = s.profile.account;
    Note("seat " + std::to_string(seat) + " (" + account + ") leaves" +
         (hand_ ? " during a hand" : ""));
    if (s.connection) {
        links_.erase(*s.connection);
        output_.Close(*s.connection);
    }
    const bool inHand = hand_.has_value();
    FreeSeat(seat);
    if (inHand) {
        hand_.reset();
        // The mask clears only the leaver's bit from all three seats: seat 1 leaving gives 7 & ~2
        // = 5.
        const auto remaining = static_cast<std::uint8_t>(7 & ~SeatBitOf(seat));
        HandEvents::ToAll(LeftDuringHandFrame(remaining));
        // Everyone but the computer players must ready again before the next hand.
        for (Seat &other : seats_)
            other.ready = other.computer;
    } else {
        HandEvents::ToAll(PlayerLeftFrame(account));
    }
}

void TableEngine::FreeSeat(int seat) {
    Seat &s = seats_[static_cast<std::size_t>(seat)];
    // Stores the person's profile so a later login of the same account resumes it.
    if (s.taken && !s.computer)
        accounts_[s.profile.account] = s.profile;
    s = Seat{};
    output_.SeatsChanged();
}

void TableEngine::RelayChat(int seat, const Frame &frame) {
    const std::uint8_t addressed = frame[FrameAt::Value];
    // The addressed byte names one seat by its bit: 1, 2 or 4 picks seat 0, 1 or 2, and any other
    // value picks none.
    const int target = addressed == 1 ? 0 : addressed == 2 ? 1 : addressed == 4 ? 2 : -1;
    if (target >= 0 && seats_[static_cast<std::size_t>(target)].taken) {
        // A line to one player is heard by the two of them only.
        const Frame relayed = ChatRelayFrame(frame, SeatBitOf(seat), addressed);
        // The speaker gets its own line back, and only once when it addresses itself.
        ToSeat(seat, relayed);
        if (target != seat)
            ToSeat(target, relayed);
        return;
    }
    // A line to a seat that is not there, or to no seat at all, is heard by
    // nobody: it carries no heading, and to everybody it would read as said
    // to them all.
    if (addressed != 0)
        return;
    // The line carries its own heading when it goes to everybody.
    HandEvents::ToAll(ChatRelayFrame(frame, SeatBitOf(seat), 0));
    // Only lines to everybody may draw a computer's answer.
    MaybeComputerPhrase();
}

void TableEngine::MaybeComputerPhrase() {
    static constexpr std::array<const char16_t *, 6> kPhrases{u"大家好，很高兴认识大家！",
                                                              u"快点吧，等得花儿都谢了！",
                                                              u"你的牌打得真好！",
                                                              u"合作愉快！",
                                                              u"再来一局吧！",
                                                              u"和你们玩真开心！"};
    std::vector<int> computers;
    for (int s = 0; s < kSeats; ++s)
        if (seats_[static_cast<std::size_t>(s)].taken &&
            seats_[static_cast<std::size_t>(s)].computer)
            computers.push_back(s);
    // Now and then, not after every line: a table that always answers is a machine.
    if (computers.empty() || std::uniform_int_distribution<int>(0, 2)(chatRng_) != 0)
        return;
    // An answer comes when the draw from 0 to 2 gives 0, about one line in three; the speaker and
    // the phrase are then drawn from the same chatRng_.
    const int speaker =
        computers[std::uniform_int_distribution<std::size_t>(0, computers.size() - 1)(chatRng_)];
    const QString phrase = QString::fromUtf16(
        kPhrases[std::uniform_int_distribution<std::size_t>(0, kPhrases.size() - 1)(chatRng_)]);
    // The phrase is prefixed with the computer's nick name and a fixed separator.
    const QString line = seats_[static_cast<std::size_t>(speaker)].profile.nickName +
                         QString::fromUtf16(u"说道： ") + phrase;
    HandEvents::ToAll(ComputerPhraseFrame(SeatBitOf(speaker), line));
}

void TableEngine::Disconnected(ConnectionId connection, std::int64_t nowMs) {
    nowMs_ = std::max(nowMs_, nowMs);
    const std::optional<int> seat = SeatOf(connection);
    links_.erase(connection);
    if (!seat)
        return;
    Seat &s = seats_[static_cast<std::size_t>(*seat)];
    // Cleared before Leave so that Leave does not close the lost connection again, and so ToSeat
    // queues frames for the seat instead of sending them.
    s.connection.reset();
    // During a hand the seat stays taken and its frames are queued; between hands a dropped
    // connection leaves the table at once.
    if (hand_) {
        s.droppedAtMs = nowMs_;
        Note("seat " + std::to_string(*seat) + " dropped during a hand; its seat is kept");
    } else {
        Leave(*seat);
    }
    RunDue(nowMs_);
}

void TableEngine::Tick(std::int64_t nowMs) {
    nowMs_ = std::max(nowMs_, nowMs);
    // Lets due work run even when no frame arrives.
    RunDue(nowMs_);
}

void TableEngine::CloseTable(QStringView notice) {
    // A second call does nothing, so the notice is sent only once.
    if (closed_)
        return;
    closed_ = true;
    Note("table closed");
    // The notice goes out while the connections are still linked, before each one is closed.
    HandEvents::ToAll(TableClosedFrame(notice));
    for (const auto &[connection, seat] : links_)
        output_.Close(connection);
    links_.clear();
    // With closed_ set, VideoAdmission now answers Absent for every account, which SeatsChanged
    // lets the relay act on.
    hand_.reset();
    output_.SeatsChanged();
    output_.TableClosed();
}

} // namespace drovash::server
