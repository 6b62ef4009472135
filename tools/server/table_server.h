#pragma once
// The network front end of the table: a TCP listener that cuts each client's
// byte stream into 272-byte frames for the engine and writes its replies.

#include "server/table_engine.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <map>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace drovash::server {

class TableServer : public QObject, private TableOutput {
    Q_OBJECT
public:
    using Clock = std::function<std::int64_t()>;

    // clock: milliseconds for the engine's turn clock; empty = a steady clock.
    // With tickMs 0 nothing ticks by itself and a test calls Tick().
    TableServer(const TableOptions &options, Clock clock = {}, int tickMs = 20,
                QObject *parent = nullptr);
    ~TableServer() override;

    bool Listen(const QHostAddress &address, std::uint16_t port);
    std::uint16_t Port() const;
    QTcpServer &Listener() { return *listener_; }
    void Tick();
    void CloseTable(const QString &notice);

    TableEngine &Engine() { return engine_; }
    std::function<void(const std::string &)> LogLine; // every engine log line
    // Once the table has closed, on the event loop after the players'
    // connections were shut, so that a program may end right away.
    std::function<void()> Closed;
    // A player sat down, logged in again or gave up the seat.
    std::function<void()> SeatingChanged;

private:
    void Send(ConnectionId connection, const Frame &frame) override;
    void Close(ConnectionId connection) override;
    void Log(const std::string &line) override;
    void TableClosed() override;
    void SeatsChanged() override;

    void Accept();
    void Read(ConnectionId connection);
    void Dropped(ConnectionId connection);

    Clock clock_;
    QTcpServer *listener_ = nullptr;
    QTimer *ticker_ = nullptr;
    TableEngine engine_;
    std::map<ConnectionId, QTcpSocket *> sockets_;
    ConnectionId nextId_ = 1;
};

} // namespace drovash::server
