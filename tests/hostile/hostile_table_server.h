#pragma once
// The test's table server on 127.0.0.1: answers the client's login with an
// admitting reply, then takes whatever frames the test sends; it counts the
// keep-alives the client sends back and remembers the last frames it sent.

#include "protocol/frame.h"

#include <QObject>

#include <deque>

class QTcpServer;
class QTcpSocket;

namespace drovash::testing {

class HostileTableServer : public QObject {
public:
    HostileTableServer();
    ~HostileTableServer() override;

    std::uint16_t Port() const;
    // Reads what the client sent: its login first, then its frames.
    void Poll();
    // A client logged in and still connected.
    bool Admitted() const;
    void Send(const Frame &frame);
    void Drop();

    int Connections() const { return connections_; }
    int KeepAlives() const { return keepAlives_; }
    int Sent() const { return sent_; }
    // The frames sent to the current connection, newest last.
    const std::deque<Frame> &Recent() const { return recent_; }

private:
    QTcpServer *server_ = nullptr;
    QTcpSocket *client_ = nullptr;
    QByteArray incoming_;
    bool admitted_ = false;
    int connections_ = 0;
    int keepAlives_ = 0;
    int sent_ = 0;
    std::deque<Frame> recent_;
};

} // namespace drovash::testing
