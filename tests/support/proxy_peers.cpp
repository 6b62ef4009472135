/*
 * ScriptedProxy waits for its one client's bytes, and Advance and WriteNextChunk take turns to
 * play each step's chunks with timer gaps, hanging up at a step's end when asked. StalledProxy
 * keeps a listen queue full so that later connects hang.
 */
#include "support/proxy_peers.h"

#include "support/frame_server.h"
#include "support/wait.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace drovash::testing {

QByteArray ProxyIPv4Success() {
    return QByteArray::fromHex("05000001000000000000");
}

// Waits for 4 client bytes, then authBytes more, then 10, and answers each with one chunk.
std::vector<ProxyReplyStep> UserPasswordProxyScript(int authBytes) {
    return {{4, {QByteArray::fromHex("0502")}},
            {authBytes, {QByteArray::fromHex("0100")}},
            {10, {ProxyIPv4Success()}}};
}

std::vector<ProxyReplyStep> NoAuthProxyScript() {
    return {{4, {QByteArray::fromHex("0500")}}, {10, {ProxyIPv4Success()}}};
}

ScriptedProxy::ScriptedProxy(std::vector<ProxyReplyStep> script, int chunkGapMs)
    : server_(new QTcpServer(this)), steps_(script.begin(), script.end()), chunkGapMs_(chunkGapMs) {
    ListenOnLowPort(*server_);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_->nextPendingConnection()) {
            // Turned-away connections are counted too.
            ++accepted_;
            if (client_) {
                // One conversation per proxy: later clients are turned away.
                socket->abort();
                socket->deleteLater();
                continue;
            }
            client_ = socket;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                received += socket->readAll();
                Advance();
            });
            Advance();
        }
    });
}

ScriptedProxy::~ScriptedProxy() = default;

std::uint16_t ScriptedProxy::Port() const {
    return server_->serverPort();
}

void ScriptedProxy::Advance() {
    // Steps fire in order, each once the client has sent its share.
    while (pending_.empty() && !steps_.empty() &&
           received.size() >= expectedSoFar_ + steps_.front().expect) {
        // The pending_ check in the loop holds a step back while the previous step's chunks are
        // still going out; WriteNextChunk calls Advance again once they are written.
        ProxyReplyStep step = std::move(steps_.front());
        steps_.pop_front();
        // expectedSoFar_ sums what earlier steps used up: after a 4-byte step, a 10-byte step
        // fires once received holds 14 bytes.
        expectedSoFar_ += step.expect;
        pending_.assign(step.chunks.begin(), step.chunks.end());
        hangUpAfterPending_ = step.hangUp;
        WriteNextChunk();
    }
}

void ScriptedProxy::WriteNextChunk() {
    if (!client_)
        return;
    if (pending_.empty()) {
        if (hangUpAfterPending_) {
            hangUpAfterPending_ = false;
            // Clearing the steps stops further replies and lets Finished report true after the
            // hang-up.
            steps_.clear();
            Drop();
        } else {
            // With this step's chunks written, a step whose bytes have already arrived can fire.
            Advance();
        }
        return;
    }
    client_->write(pending_.front());
    client_->flush();
    pending_.pop_front();
    // After the last chunk the follow-up runs through a zero-delay timer rather than a direct
    // call; between chunks the gap is chunkGapMs_.
    QTimer::singleShot(pending_.empty() ? 0 : chunkGapMs_, this, [this] { WriteNextChunk(); });
}

void ScriptedProxy::Send(const QByteArray &bytes) {
    if (client_) {
        client_->write(bytes);
        client_->flush();
    }
}

void ScriptedProxy::Drop() {
    if (client_) {
        client_->disconnectFromHost();
        client_ = nullptr;
    }
}

StalledProxy::StalledProxy()
    : server_(std::make_unique<QTcpServer>()), filler_(std::make_unique<QTcpSocket>()) {
    // With a backlog of zero the kernel queues a single connection; as it is
    // never accepted, every later SYN is dropped and its connect hangs.
    server_->setListenBacklogSize(0);
    ListenOnLowPort(*server_);
    // Not accepting leaves the filler's connection waiting in the kernel queue.
    server_->pauseAccepting();
    filler_->connectToHost(QHostAddress::LocalHost, server_->serverPort());
    // Waits up to 2000 ms for the filler to connect; Stalled tells whether it did.
    WaitUntil([this] { return filler_->state() == QAbstractSocket::ConnectedState; }, 2000);
}

StalledProxy::~StalledProxy() = default;

std::uint16_t StalledProxy::Port() const {
    return server_->serverPort();
}

bool StalledProxy::Stalled() const {
    return server_->isListening() && filler_->state() == QAbstractSocket::ConnectedState;
}

} // namespace drovash::testing
