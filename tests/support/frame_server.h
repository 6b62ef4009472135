#pragma once
// A game server stand-in on 127.0.0.1: collects the client's bytes as frames
// and sends whatever the test writes.

#include "protocol/frame.h"

#include <QObject>

#include <vector>

class QTcpServer;
class QTcpSocket;

namespace drovash::testing {

// Listens on a free loopback port below 32768.
void ListenOnLowPort(QTcpServer &server);

class FrameServer : public QObject {
    Q_OBJECT
public:
    FrameServer();
    ~FrameServer() override;

    std::uint16_t Port() const;
    bool HasClient() const { return client_ != nullptr; }
    int Accepted() const { return accepted_; }
    std::vector<Frame> Frames() const;
    void Send(const Frame &frame);
    void SendRaw(const QByteArray &bytes);
    void Drop();

    QByteArray received;

private:
    QTcpServer *server_ = nullptr;
    QTcpSocket *client_ = nullptr;
    int accepted_ = 0;
};

} // namespace drovash::testing
