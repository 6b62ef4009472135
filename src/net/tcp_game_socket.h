/*
 * Declares the GameSocket built on a StreamSocket that the constructor creates. Its callbacks feed
 * ReadArrived, Connected and PeerClosed, and the socket's states fold into three SocketState
 * values.
 */
#pragma once
// The game connection on a real TCP socket.

#include "net/game_socket.h"

#include <QObject>

namespace drovash {

class StreamSocket;

class TcpGameSocket final : public QObject, public GameSocket {
    Q_OBJECT
public:
    explicit TcpGameSocket(QObject *parent = nullptr);
    ~TcpGameSocket() override;

    int State() const override;
    void Connect(const QString &host, std::uint16_t port) override;
    void Close() override;
    void SendData(std::span<const std::uint8_t> bytes) override;
    void HoldReading(bool hold) override;

private:
    void ReadArrived();

    StreamSocket *socket_ = nullptr;
};

} // namespace drovash
