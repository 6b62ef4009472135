/*
 * Keeps one local server on the hall socket path and a list of connected sockets. Each new
 * connection is added to the list and announced through ClientsChanged. Its bytes are cut into
 * HallRecordSize records as they arrive. On disconnect it is dropped from the list and deleted
 * later. Post encodes one record and writes it to each listed socket.
 */
#include "hall/hall_listener.h"

#include "protocol/hall_socket.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>

namespace drovash::hall {

HallListener::HallListener(QObject *parent) : QObject(parent), server_(new QLocalServer(this)) {
    connect(server_, &QLocalServer::newConnection, this, &HallListener::Accept);
}

bool HallListener::Listen(const QString &dir, const QString &title) {
    path_ = HallSocketPath(dir, title);
    QLocalServer::removeServer(path_); // a socket file left by a hall that did not shut down
    // UserAccessOption restricts the socket file to the user that owns the hall.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    return server_->listen(path_);
}

bool HallListener::Post(std::uint32_t message) {
    const auto bytes = EncodeHallRecord({message, 0, 0});
    for (QLocalSocket *socket : clients_)
        socket->write(bytes.data(), HallRecordSize);
    return !clients_.empty();
}

void HallListener::Accept() {
    // Loops because a single newConnection signal may stand for several pending connections.
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        clients_.push_back(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            clients_.erase(std::remove(clients_.begin(), clients_.end(), socket), clients_.end());
            // deleteLater rather than delete, since this runs inside the socket's own signal.
            socket->deleteLater();
            emit ClientsChanged(Clients());
        });
        emit ClientsChanged(Clients());
    }
}

void HallListener::Read(QLocalSocket *socket) {
    // A partial record stays buffered in the socket until the rest arrives: with 30 bytes
    // available, two 12-byte records are read and 6 bytes wait.
    while (socket->bytesAvailable() >= HallRecordSize) {
        const QByteArray bytes = socket->read(HallRecordSize);
        emit RecordArrived(DecodeHallRecord(bytes.constData()));
    }
}

} // namespace drovash::hall
