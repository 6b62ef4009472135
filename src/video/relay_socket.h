#pragma once
// The video transport over one TCP connection to the video relay. The relay
// links two players' slots; this socket keeps each slot's account and state
// as the relay reports them and asks a peer for its full stream once the
// peer's format block arrived. Lost connections are retried while logged in,
// each failed try waiting twice as long as the one before, up to a few
// minutes, so a table whose relay is down does not wake for it every while.

#include "video/p2p_socket.h"
#include "video/relay_protocol.h"

#include <vector>

namespace drovash {

class StreamSocket;

class TableTimer;

class RelaySocket final : public P2PSocket {
    Q_OBJECT
public:
    // Frames are dropped while more than this many bytes wait to be sent.
    static constexpr qint64 kFrameBacklog = 256 * 1024;
    static constexpr int kRetryMs = 10000;
    static constexpr int kLongestRetryMs = 160000;
    // The wait before the next try after `failedTries` tries in a row failed.
    static int RetryDelayMs(int failedTries);

    // manualTime: the retry timer only runs when a test fires it.
    explicit RelaySocket(bool manualTime = false, QObject *parent = nullptr);
    ~RelaySocket() override;

    void SetVideoServerHost(const QString &host) override { host_ = host; }
    void SetVideoServerPort(std::uint16_t port) override { port_ = port; }
    int PeerSlots() const override { return static_cast<int>(peers_.size()); }
    void SetPeerSlots(int count) override;
    QString UserID(int slot) const override;
    int PeerState(int slot) const override;

    void VideoLogin(const QString &account, const QByteArray &token) override;
    void VideoLogout() override;
    void ConnectPeer(const QString &account, int slot) override;
    void DropPeer(int slot) override;
    void SendFormat(const QByteArray &format, int slot) override;
    void SendSetting(const QByteArray &setting, int slot) override;
    void SendFrame(const QByteArray &frame, int slot) override;

    TableTimer &RetryTimer() { return *retry_; }
    int FramesDropped() const { return framesDropped_; }

private:
    struct Peer {
        QString account;
        int state = kPeerFree;
        bool askedForStream = false;
    };

    void Open();
    void Connected();
    void Read();
    void Lost();
    void Handle(const RelayMessage &message);
    bool Send(const RelayMessage &message);
    void SendPayload(RelayType type, const QByteArray &data, int slot);
    Peer *PeerAt(int slot);
    const Peer *PeerAt(int slot) const;
    void FreeAll();

    StreamSocket *socket_ = nullptr;
    TableTimer *retry_ = nullptr;
    RelayDecoder decoder_{RelayDirection::ToClient};
    QString host_;
    std::uint16_t port_ = 8888;
    std::vector<Peer> peers_ = std::vector<Peer>(2);
    QString account_;
    QByteArray token_;
    bool wanted_ = false; // logged in by the program and not logged out
    int state_ = kVideoLoggedOut;
    int framesDropped_ = 0;
    int failedTries_ = 0; // since the relay last logged us in
};

} // namespace drovash
