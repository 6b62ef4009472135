#pragma once
// A video relay link that reaches nothing: a table playing a kept hand back
// (or fed frames by a fuzzer) has no one to film for and no relay to log in to.

#include "video/p2p_socket.h"

namespace drovash {

class NoVideoLink final : public P2PSocket {
public:
    void SetVideoServerHost(const QString &) override {}
    void SetVideoServerPort(std::uint16_t) override {}
    int PeerSlots() const override { return slots_; }
    void SetPeerSlots(int count) override { slots_ = count; }
    QString UserID(int) const override { return {}; }
    int PeerState(int) const override { return 0; }
    void VideoLogin(const QString &, const QByteArray &) override {}
    void VideoLogout() override {}
    void ConnectPeer(const QString &, int) override {}
    void DropPeer(int) override {}
    void SendFormat(const QByteArray &, int) override {}
    void SendSetting(const QByteArray &, int) override {}
    void SendFrame(const QByteArray &, int) override {}

private:
    int slots_ = 0;
};

} // namespace drovash
