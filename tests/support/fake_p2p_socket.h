/*
 * Stands in for the video relay link in tests: its two peer slots live in `peers`, numbered from
 * 1, and each login, logout, connect and drop request is appended as text to `calls`, while
 * outgoing data lands in `sent`. The Report* methods raise the link's signals as if the relay had
 * answered. ReportPeerState rewrites the slot before signalling, so a handler reading UserID or
 * PeerState sees the new values.
 */
#pragma once
// A video relay link whose slots a test sets by hand and which records what
// the table asks of it; the relay's answers are played with Report*.

#include "video/p2p_socket.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace drovash::testing {

class FakeP2PSocket final : public P2PSocket {
public:
    struct Slot {
        QString account;
        int state = 0;
    };
    struct Sent {
        std::string what; // "format", "setting" or "frame"
        QByteArray data;
        int slot = 0;
    };

    std::array<Slot, 2> peers;
    std::vector<std::string> calls; // login, logout, connect and drop requests
    std::vector<Sent> sent;
    QString host;
    std::uint16_t port = 0;
    QByteArray token;

    void SetVideoServerHost(const QString &h) override { host = h; }
    void SetVideoServerPort(std::uint16_t p) override { port = p; }
    // Reports the count given to SetPeerSlots, 2 until then; Valid still accepts only slots 1 and
    // 2 whatever the count.
    int PeerSlots() const override { return slotCount_; }
    void SetPeerSlots(int count) override { slotCount_ = count; }
    QString UserID(int slot) const override { return Valid(slot) ? At(slot).account : QString(); }
    int PeerState(int slot) const override { return Valid(slot) ? At(slot).state : 0; }

    void VideoLogin(const QString &account, const QByteArray &t) override {
        token = t;
        calls.push_back("login " + account.toStdString());
    }
    void VideoLogout() override { calls.push_back("logout"); }
    // Like the relay's link: an asked slot holds the account at once.
    void ConnectPeer(const QString &account, int slot) override {
        calls.push_back("connect " + account.toStdString() + " " + std::to_string(slot));
        // The slot gets the account with a state of at least 1, and a higher state already held
        // for the same account is kept: state 3 for that account stays 3, while a different
        // account starts at 1.
        if (Valid(slot))
            Mutable(slot) = {account,
                             std::max(At(slot).account == account ? At(slot).state : 0, 1)};
    }
    void DropPeer(int slot) override {
        calls.push_back("drop " + std::to_string(slot));
        // An invalid slot is still recorded in calls but changes nothing.
        if (Valid(slot))
            Mutable(slot) = {};
    }
    void SendFormat(const QByteArray &data, int slot) override {
        sent.push_back({"format", data, slot});
    }
    void SendSetting(const QByteArray &data, int slot) override {
        sent.push_back({"setting", data, slot});
    }
    void SendFrame(const QByteArray &data, int slot) override {
        sent.push_back({"frame", data, slot});
    }

    void ReportServerState(int state) { emit ServerStateChanged(state); }
    void ReportPeerRequest(int code, int slot) { emit PeerRequest(code, slot); }
    void ReportFrame(int slot, const QByteArray &frame) { emit FrameArrived(slot, frame); }
    void ReportPeerState(int slot, const QString &account, int state) {
        if (Valid(slot))
            Mutable(slot) = {account, state};
        // The signal fires even for a slot other than 1 or 2, which leaves peers unchanged.
        emit PeerStateChanged(slot);
    }

    int FramesTo(int slot) const {
        int n = 0;
        for (const Sent &s : sent)
            n += s.what == "frame" && s.slot == slot;
        return n;
    }

private:
    static bool Valid(int slot) { return slot == 1 || slot == 2; }
    // Slots are numbered 1 and 2 while peers is zero-based, hence the minus one; callers check
    // Valid first.
    const Slot &At(int slot) const { return peers[static_cast<std::size_t>(slot - 1)]; }
    Slot &Mutable(int slot) { return peers[static_cast<std::size_t>(slot - 1)]; }
    int slotCount_ = 2;
};

} // namespace drovash::testing
