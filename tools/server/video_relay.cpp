#include "server/video_relay.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <span>

namespace drovash::server {
namespace {

constexpr qint64 kReadChunk = 64 * 1024;
// A short kernel queue per reader, so that a slow one shows in bytesToWrite
// (and loses frames) instead of hiding seconds of video in the kernel.
constexpr int kSocketSendBuffer = 64 * 1024;
constexpr int kClosingMs = 5000;

bool IsStreamed(RelayType type) {
    return type == RelayType::Format || type == RelayType::Setting || type == RelayType::VideoFrame;
}

} // namespace

VideoRelay::VideoRelay(const SeatRoster &roster, RelayLimits limits, QObject *parent)
    : QObject(parent), limits_(limits), listener_(new QTcpServer(this)), board_(roster, *this) {
    connect(listener_, &QTcpServer::newConnection, this, &VideoRelay::Accept);
}

VideoRelay::~VideoRelay() {
    for (auto &[id, connection] : connections_)
        connection->socket->disconnect(this);
}

bool VideoRelay::Listen(const QHostAddress &address, std::uint16_t port) {
    return listener_->listen(address, port);
}

std::uint16_t VideoRelay::Port() const {
    return listener_->serverPort();
}

void VideoRelay::Accept() {
    while (QTcpSocket *socket = listener_->nextPendingConnection()) {
        const QHostAddress address = socket->peerAddress();
        const auto fromThere =
            std::count_if(connections_.begin(), connections_.end(), [&](const auto &entry) {
                return entry.second->address.isEqual(address);
            });
        if (static_cast<int>(connections_.size()) >= limits_.mostConnections ||
            fromThere >= limits_.mostPerAddress) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const SessionId id = nextId_++;
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->address = address;
        connections_[id] = std::move(connection);
        socket->setParent(this);
        socket->setReadBufferSize(static_cast<qint64>(kRelayHeaderSize + kRelayMostPayload));
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSocketSendBuffer);
        connect(socket, &QTcpSocket::readyRead, this, [this, id] { Read(id); });
        connect(socket, &QTcpSocket::disconnected, this, [this, id] { Dropped(id); });
        // A connection that says nothing only holds a place: it goes soon.
        QTimer::singleShot(limits_.helloMs, this, [this, id] {
            if (connections_.contains(id) && !board_.Knows(id))
                Close(id);
        });
        QTimer::singleShot(limits_.loginMs, this, [this, id] {
            if (connections_.contains(id))
                board_.LoginDue(id);
        });
    }
}

void VideoRelay::Read(SessionId id) {
    for (;;) {
        const auto it = connections_.find(id);
        if (it == connections_.end() || it->second->socket->bytesAvailable() <= 0)
            return;
        const QByteArray chunk = it->second->socket->read(kReadChunk);
        std::span<const char> bytes(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        while (!bytes.empty()) {
            const auto found = connections_.find(id);
            if (found == connections_.end())
                return;
            RelayDecoder &decoder = found->second->decoder;
            const auto message = decoder.Next(bytes);
            if (decoder.Failed()) {
                Log("video: connection " + std::to_string(id) + " broke the protocol");
                Close(id);
                return;
            }
            if (message)
                board_.Received(id, *message);
        }
    }
}

void VideoRelay::Dropped(SessionId id) {
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    it->second->socket->deleteLater();
    connections_.erase(it);
    board_.Closed(id);
}

void VideoRelay::Send(SessionId id, const RelayMessage &message) {
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    QTcpSocket *socket = it->second->socket;
    const QByteArray bytes = EncodeRelayMessage(message);
    const qint64 queued = socket->bytesToWrite();
    // Whatever a peer streams (format, setting or frame) is sent again later and may be lost;
    // any of them may be large, so none may push a slow reader towards being cut off.
    if (IsStreamed(message.type) && queued > limits_.frameBacklog) {
        ++framesDropped_;
        return;
    }
    if (queued + bytes.size() > limits_.mostBacklog) {
        Log("video: connection " + std::to_string(id) + " reads too slowly");
        Close(id);
        return;
    }
    socket->write(bytes);
    mostQueued_ = std::max(mostQueued_, socket->bytesToWrite());
}

void VideoRelay::Close(SessionId id) {
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    QTcpSocket *socket = it->second->socket;
    connections_.erase(it);
    socket->disconnect(this);
    socket->flush();
    // The last answer goes out first; a reader that never takes it is cut off.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kClosingMs, socket, [socket] { socket->abort(); });
    // Later, so that the board hears of it after what it is doing now.
    QTimer::singleShot(0, this, [this, id, socket] {
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater(); // it was gone already and will not say so again
        board_.Closed(id);
    });
}

void VideoRelay::Log(const std::string &line) {
    if (LogLine)
        LogLine(line);
}

} // namespace drovash::server
