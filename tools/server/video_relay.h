#pragma once
// The video relay's network front end: a second TCP listener beside the
// table's, one connection per client's video socket. It cuts each byte
// stream into relay messages for the RelayBoard and writes its answers,
// dropping frames for a reader that falls behind.

#include "server/relay_board.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace drovash::server {

struct RelayLimits {
    int helloMs = 2000;               // a connection that sent no login by then is closed
    int loginMs = 10000;              // a connection not admitted by then is turned away
    qint64 frameBacklog = 256 * 1024; // streamed messages to a reader with more queued are dropped
    qint64 mostBacklog = 4 * 1024 * 1024; // a reader with this much queued is cut off
    int mostConnections = 32;
    int mostPerAddress = 8; // one machine cannot take every connection
};

class VideoRelay : public QObject, private RelayOutput {
    Q_OBJECT
public:
    VideoRelay(const SeatRoster &roster, RelayLimits limits = {}, QObject *parent = nullptr);
    ~VideoRelay() override;

    bool Listen(const QHostAddress &address, std::uint16_t port);
    std::uint16_t Port() const;
    QTcpServer &Listener() { return *listener_; }
    void SeatsChanged() { board_.SeatsChanged(); }

    std::function<void(const std::string &)> LogLine;
    // Streamed messages (formats, settings, frames) dropped for slow readers.
    int FramesDropped() const { return framesDropped_; }
    // The most bytes ever waiting for one reader.
    qint64 MostQueued() const { return mostQueued_; }

private:
    struct Connection {
        QTcpSocket *socket = nullptr;
        QHostAddress address;
        RelayDecoder decoder{RelayDirection::ToRelay};
    };

    void Send(SessionId session, const RelayMessage &message) override;
    void Close(SessionId session) override;
    void Log(const std::string &line) override;

    void Accept();
    void Read(SessionId session);
    void Dropped(SessionId session);

    RelayLimits limits_;
    QTcpServer *listener_ = nullptr;
    RelayBoard board_;
    std::map<SessionId, std::unique_ptr<Connection>> connections_;
    SessionId nextId_ = 1;
    int framesDropped_ = 0;
    qint64 mostQueued_ = 0;
};

} // namespace drovash::server
