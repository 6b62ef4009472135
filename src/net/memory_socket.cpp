/*
 * Test socket: Connect only records the target and enters Connecting until the test calls Accept,
 * and Deliver keeps bytes back while reading is held.
 */
#include "net/game_socket.h"

#include <utility>

namespace drovash {

void MemorySocket::Connect(const QString &toHost, std::uint16_t toPort) {
    host = toHost;
    port = toPort;
    ++connects;
    state = SocketState::Connecting;
}

void MemorySocket::SendData(std::span<const std::uint8_t> bytes) {
    sent.append(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void MemorySocket::Accept() {
    state = SocketState::Connected;
    if (Connected)
        Connected();
}

void MemorySocket::HoldReading(bool hold) {
    readingHeld = hold;
    if (hold || unread.isEmpty())
        return;
    // unread is emptied before Deliver runs, so the bytes reach DataArrival once and are not
    // appended back onto themselves.
    const QByteArray waiting = std::exchange(unread, {});
    Deliver(waiting);
}

void MemorySocket::Deliver(QByteArrayView bytes) {
    if (readingHeld) {
        unread.append(bytes);
        return;
    }
    if (DataArrival)
        DataArrival(bytes);
}

void MemorySocket::Drop() {
    state = SocketState::Closed;
    if (PeerClosed)
        PeerClosed();
}

} // namespace drovash
