/*
 * Drives one loopback TCP connection for server tests. Bytes from the server gather in pending_
 * and are cut into whole frames appended to frames_. Find and WaitFor search frames_ from a given
 * index, so a test can look only at frames after a point it noted. Reconnect and Drop replace or
 * remove the socket, while the frames already collected stay.
 */
#include "server/scripted_player.h"

#include "protocol/outbound_frames.h"
#include "support/wait.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace drovash::server {

ScriptedPlayer::ScriptedPlayer(std::uint16_t port, std::string account)
    : port_(port), account_(std::move(account)) {
    Connect();
}

ScriptedPlayer::~ScriptedPlayer() = default;

// Blocks until the socket reports connected or WaitUntil gives up, and its result is not checked
// here.
void ScriptedPlayer::Connect() {
    socket_ = std::make_unique<QTcpSocket>();
    QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] { Collect(); });
    socket_->connectToHost(QHostAddress::LocalHost, port_);
    testing::WaitUntil([this] { return IsConnected(); });
}

bool ScriptedPlayer::IsConnected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void ScriptedPlayer::Collect() {
    pending_.append(socket_->readAll());
    // Trailing bytes shorter than FrameSize stay in pending_ until a later read completes the
    // frame.
    while (pending_.size() >= static_cast<qsizetype>(FrameSize)) {
        Frame frame{};
        std::copy_n(pending_.constData(), FrameSize, reinterpret_cast<char *>(frame.data()));
        frames_.push_back(frame);
        pending_.remove(0, static_cast<qsizetype>(FrameSize));
    }
}

void ScriptedPlayer::Send(const Frame &frame) {
    socket_->write(reinterpret_cast<const char *>(frame.data()), FrameSize);
    socket_->flush();
}

void ScriptedPlayer::SendLogin(const std::string &token) {
    Send(*BuildLoginFrame(account_, token));
}

void ScriptedPlayer::SendReconnect(SessionTagBytes tag) {
    // Built as a login frame, then the command byte and the two session-tag bytes are overwritten.
    Frame frame = *BuildLoginFrame(account_, "0123456789abcdef0123456789abcdef");
    frame[FrameAt::Command] = Command::ReconnectLogin;
    frame[FrameAt::SessionTag] = tag[0];
    frame[FrameAt::SessionTag + 1] = tag[1];
    Send(frame);
}

void ScriptedPlayer::Reconnect() {
    // Bytes of a half-received frame from the old socket are dropped, so they cannot join the new
    // socket's stream.
    pending_.clear();
    Connect();
}

void ScriptedPlayer::Drop() {
    socket_->abort();
    socket_.reset();
}

int ScriptedPlayer::Find(std::uint8_t command, std::size_t from, int subCode) const {
    for (std::size_t i = from; i < frames_.size(); ++i)
        if (CommandOf(frames_[i]) == command &&
            (subCode < 0 || frames_[i][FrameAt::SubCode] == subCode))
            return static_cast<int>(i);
    return -1;
}

bool ScriptedPlayer::WaitFor(std::uint8_t command, std::size_t from, int subCode, int timeoutMs) {
    return testing::WaitUntil([&] { return Find(command, from, subCode) >= 0; }, timeoutMs);
}

int ScriptedPlayer::Seat() const {
    const int at = Find(20);
    if (at < 0)
        return -1;
    const int bit = frames_[static_cast<std::size_t>(at)][FrameAt::Seat];
    // The seat field holds one bit per seat: 1, 2 and 4 give seats 0, 1 and 2, and any other value
    // gives -1.
    return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : -1;
}

} // namespace drovash::server
