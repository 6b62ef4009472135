#include "net/tcp_game_socket.h"

#include "net/stream_socket.h"

namespace drovash {

TcpGameSocket::TcpGameSocket(QObject *parent) : QObject(parent), socket_(new StreamSocket(this)) {
    socket_->ReadyRead = [this] { ReadArrived(); };
    socket_->Connected = [this] {
        if (Connected)
            Connected();
    };
    // Only the server's close or a failed connection is news: a close of our
    // own, or an attempt that never connected, is not.
    socket_->Ended = [this](StreamSocket::End end) {
        if (end == StreamSocket::End::Lost && PeerClosed)
            PeerClosed();
    };
}

TcpGameSocket::~TcpGameSocket() = default;

int TcpGameSocket::State() const {
    switch (socket_->state()) {
    case StreamSocket::State::Connected:
        return SocketState::Connected;
    case StreamSocket::State::Closed:
        return SocketState::Closed;
    default:
        return SocketState::Connecting;
    }
}

void TcpGameSocket::Connect(const QString &host, std::uint16_t port) {
    socket_->ConnectToHost(host, port);
}

void TcpGameSocket::Close() {
    socket_->Abort();
}

void TcpGameSocket::SendData(std::span<const std::uint8_t> bytes) {
    // Handed to the system at once: a close that follows (the leave frame is
    // followed by one) loses only what the system would not take.
    socket_->Write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<qsizetype>(bytes.size()));
}

void TcpGameSocket::HoldReading(bool hold) {
    // A held socket leaves arriving bytes with the system.
    socket_->HoldReading(hold);
}

void TcpGameSocket::ReadArrived() {
    const QByteArray bytes = socket_->ReadAll();
    if (!bytes.isEmpty() && DataArrival)
        DataArrival(bytes);
}

} // namespace drovash
