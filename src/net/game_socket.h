#pragma once
// The TCP connection to the game server as the table uses it: a state that is
// 7 when connected and 0 when closed, a connect, a close, whole-buffer sends
// and two events. The real one is TcpGameSocket; tests use MemorySocket.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace drovash {

namespace SocketState {
inline constexpr int Closed = 0;
inline constexpr int Connecting = 6;
inline constexpr int Connected = 7;
} // namespace SocketState

class GameSocket {
public:
    virtual ~GameSocket() = default;
    virtual int State() const = 0;
    virtual void Connect(const QString &host, std::uint16_t port) = 0;
    virtual void Close() = 0;
    virtual void SendData(std::span<const std::uint8_t> bytes) = 0;
    // While held, nothing is read: arriving bytes wait with the system (as
    // they would behind a blocking wait) and are delivered once released.
    virtual void HoldReading(bool hold) = 0;

    std::function<void(QByteArrayView)> DataArrival;
    std::function<void()> Connected; // the proxy handshake waits for it
    std::function<void()> PeerClosed;
};

// An in-memory socket for tests: records what is sent, delivers what the test
// says the server sent.
class MemorySocket final : public GameSocket {
public:
    int State() const override { return state; }
    void Connect(const QString &host, std::uint16_t port) override;
    void Close() override { state = SocketState::Closed; }
    void SendData(std::span<const std::uint8_t> bytes) override;
    void HoldReading(bool hold) override;

    void Accept();
    void Deliver(QByteArrayView bytes);
    void Drop(); // the peer closes

    int state = SocketState::Closed;
    QString host;
    std::uint16_t port = 0;
    int connects = 0;
    QByteArray sent;
    bool readingHeld = false;
    QByteArray unread; // delivered while reading was held
};

} // namespace drovash
