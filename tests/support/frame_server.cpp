/*
 * Accepts game-client connections on a loopback port below 32768, buffers whatever the current
 * client sends in `received`, and cuts that buffer into 272-byte frames on request. Only the
 * newest connection is kept: a later one replaces it and clears `received`.
 */
#include "support/frame_server.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace drovash::testing {

void ListenOnLowPort(QTcpServer &server) {
    // The launch line carries the port as a signed 16-bit number, so test
    // servers stay below the kernel's ephemeral range.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Ports are drawn from 20000 to 31999; if all 200 tries fail, the server is left not
        // listening.
        const auto port = static_cast<quint16>(20000 + QRandomGenerator::global()->bounded(12000));
        if (server.listen(QHostAddress::LocalHost, port))
            return;
    }
}

FrameServer::FrameServer() : server_(new QTcpServer(this)) {
    ListenOnLowPort(*server_);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_->nextPendingConnection()) {
            // deleteLater defers deleting the replaced socket to the event loop.
            if (client_)
                client_->deleteLater();
            client_ = socket;
            ++accepted_;
            received.clear();
            connect(socket, &QTcpSocket::readyRead, this,
                    [this, socket] { received += socket->readAll(); });
        }
    });
}

FrameServer::~FrameServer() = default;

std::uint16_t FrameServer::Port() const {
    return server_->serverPort();
}

std::vector<Frame> FrameServer::Frames() const {
    std::vector<Frame> frames;
    // A trailing partial frame is left out: 600 received bytes give two frames, and the last 56
    // bytes are ignored.
    for (qsizetype at = 0; at + 272 <= received.size(); at += 272) {
        Frame frame;
        std::copy_n(received.constData() + at, 272, reinterpret_cast<char *>(frame.data()));
        frames.push_back(frame);
    }
    return frames;
}

void FrameServer::Send(const Frame &frame) {
    SendRaw(QByteArray(reinterpret_cast<const char *>(frame.data()), 272));
}

void FrameServer::SendRaw(const QByteArray &bytes) {
    if (client_) {
        client_->write(bytes);
        client_->flush();
    }
}

void FrameServer::Drop() {
    if (client_) {
        client_->disconnectFromHost();
        // With the socket forgotten, Send and SendRaw do nothing until a new client connects.
        client_ = nullptr;
    }
}

} // namespace drovash::testing
