#pragma once
// Proxy stand-ins for tests on 127.0.0.1: a scripted SOCKS5 server that
// answers with given byte chunks, and a port that never lets a connection
// complete. The real servers are in socks_servers.h.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace drovash::testing {

// One step of a scripted proxy's conversation: once the client has sent
// `expect` more bytes, the chunks go out one write at a time, a short timer
// apart so they tend to arrive separately; then the proxy hangs up if asked.
struct ProxyReplyStep {
    int expect = 0;
    std::vector<QByteArray> chunks;
    bool hangUp = false;
};

// Scripts for the usual conversations.
std::vector<ProxyReplyStep> UserPasswordProxyScript(int authBytes);
std::vector<ProxyReplyStep> NoAuthProxyScript();
QByteArray ProxyIPv4Success();

// A SOCKS5 stand-in: answers the one client it accepts with a script, records
// what the client sent, and afterwards acts as the far end of the tunnel.
class ScriptedProxy : public QObject {
    Q_OBJECT
public:
    explicit ScriptedProxy(std::vector<ProxyReplyStep> script, int chunkGapMs = 10);
    ~ScriptedProxy() override;

    std::uint16_t Port() const;
    int Accepted() const { return accepted_; }
    bool HasClient() const { return client_ != nullptr; }
    // Every step has been played out.
    bool Finished() const { return steps_.empty() && pending_.empty(); }
    // Writes bytes to the client, e.g. game frames once the script is done.
    void Send(const QByteArray &bytes);
    void Drop();

    QByteArray received;

private:
    void Advance();
    void WriteNextChunk();

    QTcpServer *server_ = nullptr;
    QTcpSocket *client_ = nullptr;
    std::deque<ProxyReplyStep> steps_;
    std::deque<QByteArray> pending_;
    bool hangUpAfterPending_ = false;
    int expectedSoFar_ = 0;
    int chunkGapMs_ = 0;
    int accepted_ = 0;
};

// A listening port whose accept queue is kept full, so the kernel drops every
// further connection attempt and a client's connect never completes.
class StalledProxy {
public:
    StalledProxy();
    ~StalledProxy();
    std::uint16_t Port() const;
    bool Stalled() const; // the queue is full, so the port is ready for use

private:
    std::unique_ptr<QTcpServer> server_;
    std::unique_ptr<QTcpSocket> filler_;
};

} // namespace drovash::testing
