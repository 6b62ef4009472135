#pragma once
// The peer transport of the video (`P2PSocket1`): a login at the video relay
// and up to PeerSlots links to peers, each addressed by its slot 1..PeerSlots.
// A slot outside that range does nothing.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

namespace drovash {

class P2PSocket : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void SetVideoServerHost(const QString &host) = 0;
    virtual void SetVideoServerPort(std::uint16_t port) = 0;
    virtual int PeerSlots() const = 0;
    virtual void SetPeerSlots(int count) = 0;
    // The peer's account on that slot, empty when the slot is free.
    virtual QString UserID(int slot) const = 0;
    // Below 1 free, below 10 not linked yet, 10 and above linked, 15 the
    // peer receives every frame.
    virtual int PeerState(int slot) const = 0;

    // The relay admits an account only with the session token of its game login.
    virtual void VideoLogin(const QString &account, const QByteArray &token) = 0;
    virtual void VideoLogout() = 0;
    virtual void ConnectPeer(const QString &account, int slot) = 0;
    virtual void DropPeer(int slot) = 0;
    virtual void SendFormat(const QByteArray &format, int slot) = 0;
    virtual void SendSetting(const QByteArray &setting, int slot) = 0;
    virtual void SendFrame(const QByteArray &frame, int slot) = 0;

signals:
    // 2: logged in at the relay; anything else: not (any more).
    void ServerStateChanged(int state);
    // 14: the peer on that slot was linked and wants the first frames; 15: it
    // wants every frame. Either way it needs the format and setting first.
    void PeerRequest(int code, int slot);
    void FrameArrived(int slot, const QByteArray &frame);
    // The relay changed the slot's account or state (a link came or ended).
    void PeerStateChanged(int slot);
};

} // namespace drovash
