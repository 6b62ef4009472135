#include "net/tcp_game_socket.h"

#include <QTcpSocket>

namespace drovash {

TcpGameSocket::TcpGameSocket(QObject *parent) : QObject(parent), socket_(new QTcpSocket(this)) {
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &TcpGameSocket::ReadArrived);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        if (Connected)
            Connected();
    });
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (PeerClosed)
            PeerClosed();
    });
}

TcpGameSocket::~TcpGameSocket() = default;

int TcpGameSocket::State() const {
    switch (socket_->state()) {
    case QAbstractSocket::ConnectedState:
        return SocketState::Connected;
    case QAbstractSocket::UnconnectedState:
        return SocketState::Closed;
    default:
        return SocketState::Connecting;
    }
}

void TcpGameSocket::Connect(const QString &host, std::uint16_t port) {
    socket_->abort();
    socket_->connectToHost(host, port);
}

void TcpGameSocket::Close() {
    socket_->abort();
}

void TcpGameSocket::SendData(std::span<const std::uint8_t> bytes) {
    if (socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Into the system's hands at once: a close that follows (the leave frame
    // is followed by one) must not discard what is still in Qt's buffer.
    socket_->flush();
}

void TcpGameSocket::HoldReading(bool hold) {
    if (hold == readingHeld_)
        return;
    readingHeld_ = hold;
    // With a full buffer Qt stops taking bytes from the system, so a held
    // socket keeps them in the kernel (its smallest buffer is one byte).
    socket_->setReadBufferSize(hold ? 1 : 0);
    // What Qt took before the hold has had its readyRead already.
    if (!hold && socket_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &TcpGameSocket::ReadArrived, Qt::QueuedConnection);
}

void TcpGameSocket::ReadArrived() {
    if (readingHeld_)
        return;
    const QByteArray bytes = socket_->readAll();
    if (!bytes.isEmpty() && DataArrival)
        DataArrival(bytes);
}

} // namespace drovash
