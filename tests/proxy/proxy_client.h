/*
 * Puts ProxyHandshake on a loopback QTcpSocket. The connected signal writes the greeting from
 * Connected, each readyRead passes readAll to Receive and writes back any toProxy bytes, and after
 * TunnelOpen arrivals go straight into game. The constructor runs Start. ConnectTo must be called
 * once, since each call adds another pair of signal connections. outcome, refusal, game and
 * arrivals are public so tests can poll them while waiting.
 */
#pragma once
// The handshake on a real socket, driven the way the table drives it: the
// greeting once the proxy accepts, every arrival to Receive while the
// handshake runs, and the game stream after it.

#include "net/proxy_handshake.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

#include <string>

namespace drovash::testing {

class ProxyClient {
public:
    using Kind = ProxyHandshake::Result::Kind;

    explicit ProxyClient(const ProxyTarget &target) { started = handshake.Start(target); }

    void ConnectTo(std::uint16_t proxyPort) {
        // The socket is the context object, so these handlers are dropped when the socket is
        // destroyed.
        QObject::connect(&socket, &QTcpSocket::connected, &socket,
                         [this] { Write(handshake.Connected()); });
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { OnArrival(); });
        socket.connectToHost(QHostAddress::LocalHost, proxyPort);
    }

    bool Open() const { return outcome == Kind::TunnelOpen; }
    bool Closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }
    void SendGame(const QByteArray &bytes) {
        socket.write(bytes);
        socket.flush();
    }

    ProxyHandshake handshake;
    QTcpSocket socket;
    bool started = false;
    Kind outcome = Kind::Pending;
    std::string refusal;
    QByteArray game;
    int arrivals = 0;

private:
    // An empty result, such as Send-less Pending, writes nothing.
    void Write(const std::vector<std::uint8_t> &bytes) {
        if (bytes.empty())
            return;
        socket.write(reinterpret_cast<const char *>(bytes.data()),
                     static_cast<qint64>(bytes.size()));
        socket.flush();
    }

    void OnArrival() {
        const QByteArray bytes = socket.readAll();
        ++arrivals;
        if (Open()) {
            game += bytes;
            return;
        }
        // toProxy is written before the kind is examined, so an auth or connect request goes out
        // in the same arrival that completed the reply.
        const ProxyHandshake::Result result = handshake.Receive(
            std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), bytes.size()));
        Write(result.toProxy);
        switch (result.kind) {
        case Kind::Pending:
        case Kind::Send:
            break;
        case Kind::TunnelOpen:
            outcome = result.kind;
            // Bytes that came in the same read as the connect answer are kept as game data.
            game.append(reinterpret_cast<const char *>(result.toGame.data()),
                        static_cast<qsizetype>(result.toGame.size()));
            break;
        case Kind::Refused:
        case Kind::BufferFull:
            outcome = result.kind;
            refusal = std::string(result.message);
            // abort closes the socket at once, so Closed() holds when a waiting test sees the
            // outcome.
            socket.abort();
            break;
        }
    }
};

} // namespace drovash::testing
