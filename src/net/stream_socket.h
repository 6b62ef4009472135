#pragma once
// A stream socket on the system's own calls, delivered on the event loop: TCP
// to a host and port, or a local socket at a path. It needs no more than Qt
// Core, so the client starts without loading a network library and its own
// dependencies (Kerberos, the proxy resolver) before its first connect.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace drovash {

class StreamSocket final : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Connecting, Connected };
    // Why a connection, or an attempt at one, ended.
    enum class End {
        Lost,       // it was connected: the peer closed it, or it failed
        NotReached, // the attempt failed: no such host, refused, unreachable
        Closed,     // closed here (Abort, Close)
    };

    explicit StreamSocket(QObject *parent = nullptr);
    ~StreamSocket() override;

    State state() const { return state_; }

    // TCP with small writes sent at once. An address is connected to at once;
    // a host name is looked up on a thread of its own first. The answer comes
    // on the event loop: Connected or Ended(NotReached).
    void ConnectToHost(const QString &host, std::uint16_t port);
    // A local socket: the answer is known at once (true when connected).
    bool ConnectToPath(const QString &path);

    // Unsent bytes are dropped; Ended(Closed) follows when it was open.
    void Abort();
    // Closes once every queued byte is sent.
    void Close();

    void Write(const char *data, qsizetype size);
    void Write(const QByteArray &bytes) { Write(bytes.constData(), bytes.size()); }
    // Sends what the system takes now, without waiting.
    void Flush();
    qsizetype BytesToWrite() const { return outgoing_.size() - sent_; }
    // Waits up to `ms` until every queued byte is sent; for short-lived sockets.
    bool WaitForBytesWritten(int ms);

    qsizetype BytesAvailable() const { return incoming_.size(); }
    QByteArray Read(qsizetype most);
    QByteArray ReadAll() { return Read(incoming_.size()); }
    // At most this many bytes wait here unread (0: no bound); beyond them,
    // the system keeps what arrives.
    void SetReadBufferSize(qsizetype bytes);
    // While held, nothing is taken from the system; on release, bytes taken
    // before are announced again.
    void HoldReading(bool hold);

    std::function<void()> Connected;
    std::function<void()> ReadyRead; // new bytes are available
    std::function<void(End)> Ended;

private:
    void ConnectNext();
    void Opened();
    void WriteReady();
    void ReadReady();
    void UpdateNotifiers();
    void Shut(End end);
    void DropNotifiers();

    State state_ = State::Closed;
    int fd_ = -1;
    QSocketNotifier *readNotifier_ = nullptr;
    QSocketNotifier *writeNotifier_ = nullptr;
    std::vector<QByteArray> addresses_; // sockaddr bytes still to try
    std::uint64_t attempt_ = 0;         // a lookup answers only the attempt it was made for
    QByteArray outgoing_;
    qsizetype sent_ = 0;
    QByteArray incoming_;
    qsizetype readLimit_ = 0;
    bool held_ = false;
    bool closeWhenSent_ = false;
};

} // namespace drovash
