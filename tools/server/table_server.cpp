/*
 * Puts the engine on the network with Qt: accepted TCP sockets get ids counting up from 1, their
 * bytes are cut into whole frames for TableEngine::Received, and the engine's TableOutput calls
 * become socket writes, closes and callbacks. Time comes from the injected clock or a
 * QElapsedTimer, and an optional QTimer drives Tick. sockets_ is the one map of live connections.
 * Close and Dropped both erase from it before anything else, so later calls for that id find
 * nothing.
 */
#include "server/table_server.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace drovash::server {
namespace {

TableServer::Clock SteadyClock() {
    // Shared so every copy of the returned lambda keeps the same running timer alive. Engine time
    // then starts near zero.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return static_cast<std::int64_t>(timer->elapsed()); };
}

} // namespace

// clock_ is declared before engine_, so it is already set when the engine's constructor reads the
// start time.
TableServer::TableServer(const TableOptions &options, Clock clock, int tickMs, QObject *parent)
    : QObject(parent), clock_(clock ? std::move(clock) : SteadyClock()),
      listener_(new QTcpServer(this)), engine_(options, *this, clock_()) {
    connect(listener_, &QTcpServer::newConnection, this, &TableServer::Accept);
    // With tickMs zero or below no timer exists and Tick runs only when called.
    if (tickMs > 0) {
        ticker_ = new QTimer(this);
        connect(ticker_, &QTimer::timeout, this, &TableServer::Tick);
        ticker_->start(tickMs);
    }
}

TableServer::~TableServer() {
    // Cuts the sockets' signals to this object so none of them reaches Read or Dropped while it is
    // being torn down.
    for (auto &[id, socket] : sockets_)
        socket->disconnect(this);
}

bool TableServer::Listen(const QHostAddress &address, std::uint16_t port) {
    return listener_->listen(address, port);
}

std::uint16_t TableServer::Port() const {
    return listener_->serverPort();
}

void TableServer::Tick() {
    engine_.Tick(clock_());
}

void TableServer::CloseTable(const QString &notice) {
    engine_.CloseTable(notice);
}

void TableServer::Accept() {
    while (QTcpSocket *socket = listener_->nextPendingConnection()) {
        // Ids are never reused, so a late event for an old id cannot reach a newer connection.
        const ConnectionId id = nextId_++;
        sockets_[id] = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, id] { Read(id); });
        connect(socket, &QTcpSocket::disconnected, this, [this, id] { Dropped(id); });
    }
}

void TableServer::Read(ConnectionId connection) {
    const auto it = sockets_.find(connection);
    if (it == sockets_.end())
        return;
    QTcpSocket *socket = it->second;
    // Only whole frames are read; a partial frame stays in the socket's buffer until more bytes
    // arrive.
    while (socket->bytesAvailable() >= static_cast<qint64>(FrameSize)) {
        Frame frame{};
        socket->read(reinterpret_cast<char *>(frame.data()), FrameSize);
        engine_.Received(connection, frame, clock_());
        // The engine may have closed this connection while handling the frame, which removed it
        // from the map.
        if (!sockets_.contains(connection))
            return;
    }
}

void TableServer::Dropped(ConnectionId connection) {
    const auto it = sockets_.find(connection);
    if (it == sockets_.end())
        return;
    it->second->deleteLater();
    // Erased before the engine hears of the drop, so any Send or Close it makes for this id does
    // nothing.
    sockets_.erase(it);
    engine_.Disconnected(connection, clock_());
}

void TableServer::Send(ConnectionId connection, const Frame &frame) {
    const auto it = sockets_.find(connection);
    if (it != sockets_.end())
        it->second->write(reinterpret_cast<const char *>(frame.data()), FrameSize);
}

void TableServer::Close(ConnectionId connection) {
    // Closing later keeps the engine from hearing of the drop while it is busy.
    const auto it = sockets_.find(connection);
    if (it == sockets_.end())
        return;
    QTcpSocket *socket = it->second;
    sockets_.erase(it);
    // Without this, the socket's own disconnected signal would reach Dropped and report the close
    // back to the engine as a drop.
    socket->disconnect(this);
    socket->flush(); // the last frames go out even when the program ends next
    QTimer::singleShot(0, socket, [socket] {
        socket->disconnectFromHost();
        socket->deleteLater();
    });
}

void TableServer::Log(const std::string &line) {
    // With no LogLine set, log lines are dropped.
    if (LogLine)
        LogLine(line);
}

void TableServer::TableClosed() {
    // Queued behind the shutdowns that Close() queued for each connection.
    QTimer::singleShot(0, this, [this] {
        if (Closed)
            Closed();
    });
}

void TableServer::SeatsChanged() {
    if (SeatingChanged)
        SeatingChanged();
}

} // namespace drovash::server
