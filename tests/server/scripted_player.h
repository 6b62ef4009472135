#pragma once
// A client stand-in for server tests: a loopback TCP socket that logs in,
// sends frames and keeps every frame the server sent it.

#include "protocol/frame.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTcpSocket;

namespace drovash::server {

class ScriptedPlayer {
public:
    ScriptedPlayer(std::uint16_t port, std::string account);
    ~ScriptedPlayer();

    const std::string &Account() const { return account_; }
    bool IsConnected() const;
    void Send(const Frame &frame);
    void SendLogin(const std::string &token = "0123456789abcdef0123456789ABCDEF");
    void SendReconnect(SessionTagBytes tag);
    void Reconnect(); // a fresh socket to the same port, frames kept
    void Drop();

    const std::vector<Frame> &Frames() const { return frames_; }
    // Index of the first frame from `from` with that command (and sub-code, if >= 0), or -1.
    int Find(std::uint8_t command, std::size_t from = 0, int subCode = -1) const;
    bool WaitFor(std::uint8_t command, std::size_t from = 0, int subCode = -1,
                 int timeoutMs = 5000);
    // The seat the seat-info frames name for this player (its own seat bit's index), -1 before.
    int Seat() const;

private:
    void Connect();
    void Collect();

    std::uint16_t port_;
    std::string account_;
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray pending_;
    std::vector<Frame> frames_;
};

} // namespace drovash::server
