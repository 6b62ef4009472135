/*
 * Keeps one login at the video relay over a stream socket, together with the client's view of each
 * peer slot. VideoLogin records the account and token and connects; Connected sends the login,
 * Read feeds the socket's bytes to a RelayDecoder, and Handle updates the slots and emits the
 * signals. Any end of the connection goes through Lost, which frees every slot and, while a login
 * is wanted, starts the retry timer with a doubling delay. Payloads go out only to linked peers
 * while logged in.
 */
#include "video/relay_socket.h"

#include "net/stream_socket.h"
#include "net/table_timer.h"

#include <algorithm>

namespace drovash {
namespace {

// Read in pieces so that one burst never grows a buffer of its own.
constexpr qint64 kReadChunk = 64 * 1024;

} // namespace

RelaySocket::RelaySocket(bool manualTime, QObject *parent)
    : P2PSocket(parent), socket_(new StreamSocket(this)),
      retry_(new TableTimer(kRetryMs, manualTime, this)) {
    // Nothing we read waits long, but a bound keeps a flooding relay in check.
    socket_->SetReadBufferSize(static_cast<qsizetype>(kRelayHeaderSize + kRelayMostPayload));
    socket_->Connected = [this] { Connected(); };
    socket_->ReadyRead = [this] { Read(); };
    // However it ended (here too), the link is down until the next try.
    socket_->Ended = [this](StreamSocket::End) { Lost(); };
    // The timer is stopped on its first tick, so each loss yields one attempt; Lost starts it
    // again if that attempt fails too.
    retry_->Tick = [this] {
        retry_->Stop();
        if (wanted_)
            Open();
    };
}

RelaySocket::~RelaySocket() {
    // Ended is cleared first so that the abort does not run Lost on an object being destroyed.
    socket_->Ended = nullptr;
    socket_->Abort();
}

int RelaySocket::RetryDelayMs(int failedTries) {
    int delay = kRetryMs;
    // The delay doubles from kRetryMs once per failed try, so three failed tries give 8 × kRetryMs
    // unless kLongestRetryMs is reached first.
    for (int i = 0; i < failedTries && delay < kLongestRetryMs; ++i)
        delay *= 2;
    return std::min(delay, kLongestRetryMs);
}

void RelaySocket::SetPeerSlots(int count) {
    // Example: 0 becomes 1 slot and 20 becomes 8; slots within the new count keep their state.
    peers_.resize(static_cast<std::size_t>(std::clamp(count, 1, kRelayMostSlots)));
}

RelaySocket::Peer *RelaySocket::PeerAt(int slot) {
    return slot >= 1 && slot <= PeerSlots() ? &peers_[static_cast<std::size_t>(slot - 1)] : nullptr;
}

const RelaySocket::Peer *RelaySocket::PeerAt(int slot) const {
    return slot >= 1 && slot <= PeerSlots() ? &peers_[static_cast<std::size_t>(slot - 1)] : nullptr;
}

QString RelaySocket::UserID(int slot) const {
    const Peer *peer = PeerAt(slot);
    return peer ? peer->account : QString();
}

int RelaySocket::PeerState(int slot) const {
    const Peer *peer = PeerAt(slot);
    return peer ? peer->state : kPeerFree;
}

void RelaySocket::VideoLogin(const QString &account, const QByteArray &token) {
    account_ = account;
    token_ = token;
    wanted_ = true;
    retry_->Stop();
    Open(); // may lose a connection still open, which counts as no failed try
    failedTries_ = 0;
}

void RelaySocket::VideoLogout() {
    wanted_ = false;
    retry_->Stop();
    FreeAll();
    state_ = kVideoLoggedOut;
    if (socket_->state() == StreamSocket::State::Connected)
        Send({.type = RelayType::Logout});
    socket_->Close(); // after what is queued
}

void RelaySocket::Open() {
    socket_->Abort(); // a connection still open is lost here, and starts the retry timer
    retry_->Stop();
    // A fresh decoder drops any half message and any failure left over from the previous
    // connection.
    decoder_ = RelayDecoder(RelayDirection::ToClient);
    socket_->ConnectToHost(host_, port_);
}

void RelaySocket::Connected() {
    if (!Send(
            {.type = RelayType::Login, .value = PeerSlots(), .token = token_, .account = account_}))
        socket_->Abort(); // an account or token the relay could never admit
}

void RelaySocket::Lost() {
    // Read before state_ is reset, so ServerStateChanged is emitted only when a login is actually
    // lost.
    const bool wasIn = state_ == kVideoLoggedIn;
    FreeAll();
    state_ = kVideoLoggedOut;
    if (wanted_) {
        // The delay uses the count from before this loss: the first loss waits kRetryMs, the
        // second twice that.
        retry_->SetInterval(RetryDelayMs(failedTries_++));
        retry_->Start();
    }
    if (wasIn)
        emit ServerStateChanged(kVideoLoggedOut);
}

void RelaySocket::FreeAll() {
    std::fill(peers_.begin(), peers_.end(), Peer{});
}

void RelaySocket::Read() {
    while (socket_->state() == StreamSocket::State::Connected && socket_->BytesAvailable() > 0) {
        const QByteArray chunk = socket_->Read(kReadChunk);
        std::span<const char> bytes(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        while (!bytes.empty()) {
            const auto message = decoder_.Next(bytes);
            // Failure is checked before the message is used; the abort ends the connection through
            // Lost and so leads to a retry.
            if (decoder_.Failed()) {
                socket_->Abort();
                return;
            }
            if (message)
                Handle(*message);
            if (socket_->state() != StreamSocket::State::Connected)
                return; // a handler logged out
        }
    }
}

void RelaySocket::Handle(const RelayMessage &m) {
    Peer *peer = PeerAt(m.slot);
    switch (m.type) {
    case RelayType::ServerState:
        state_ = m.value;
        if (state_ == kVideoLoggedIn)
            failedTries_ = 0;
        else
            FreeAll();
        emit ServerStateChanged(state_);
        break;
    case RelayType::PeerState:
        if (!peer)
            break;
        if (m.value < kPeerAsked)
            *peer = Peer{};
        else
            *peer = Peer{m.account, m.value, m.value >= kPeerLinked && peer->askedForStream};
        emit PeerStateChanged(m.slot);
        break;
    case RelayType::PeerRequest:
        if (peer)
            emit PeerRequest(m.value, m.slot);
        break;
    case RelayType::Format:
        // The peer's stream can be shown from here on: ask for all of it.
        if (peer && peer->state >= kPeerLinked && !peer->askedForStream) {
            peer->askedForStream = true;
            Send({.type = RelayType::WantStream, .slot = m.slot});
        }
        break;
    case RelayType::VideoFrame:
        if (peer && peer->state >= kPeerLinked)
            emit FrameArrived(m.slot, m.data);
        break;
    default:
        break; // the setting only matters to the capture that made it
    }
}

void RelaySocket::ConnectPeer(const QString &account, int slot) {
    Peer *peer = PeerAt(slot);
    if (!peer || state_ != kVideoLoggedIn || account.isEmpty())
        return;
    if (Send({.type = RelayType::ConnectPeer, .slot = slot, .account = account}))
        *peer =
            Peer{account, std::max(peer->account == account ? peer->state : 0, kPeerAsked), false};
}

void RelaySocket::DropPeer(int slot) {
    Peer *peer = PeerAt(slot);
    if (!peer || peer->state < kPeerAsked)
        return;
    *peer = Peer{};
    // The slot is freed locally even when logged out; the relay is told only while logged in.
    if (state_ == kVideoLoggedIn)
        Send({.type = RelayType::DropPeer, .slot = slot});
}

void RelaySocket::SendFormat(const QByteArray &format, int slot) {
    SendPayload(RelayType::Format, format, slot);
}

void RelaySocket::SendSetting(const QByteArray &setting, int slot) {
    SendPayload(RelayType::Setting, setting, slot);
}

void RelaySocket::SendFrame(const QByteArray &frame, int slot) {
    SendPayload(RelayType::VideoFrame, frame, slot);
}

void RelaySocket::SendPayload(RelayType type, const QByteArray &data, int slot) {
    const Peer *peer = PeerAt(slot);
    if (!peer || peer->state < kPeerLinked || state_ != kVideoLoggedIn)
        return;
    // A slow link loses frames, never the format or setting they need.
    if (type == RelayType::VideoFrame && socket_->BytesToWrite() > kFrameBacklog) {
        // framesDropped_ counts the frames skipped because more than kFrameBacklog bytes were
        // still waiting to be written.
        ++framesDropped_;
        return;
    }
    Send({.type = type, .slot = slot, .data = data});
}

bool RelaySocket::Send(const RelayMessage &message) {
    const QByteArray bytes = EncodeRelayMessage(message);
    if (bytes.isEmpty())
        return false;
    socket_->Write(bytes);
    return true;
}

} // namespace drovash
