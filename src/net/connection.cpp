/*
 * Connects the game socket to the rings. DataArrival stores incoming bytes and wakes the receive
 * task, SendCommand queues frames and wakes the send task, and SendQueuedFrame is what that task
 * runs to put one frame on the socket.
 */
#include "net/connection.h"

#include "protocol/frame_log.h"
#include "protocol/gbk_text.h"
#include "protocol/outbound_frames.h"
#include "state/table_state.h"

#include <QDebug>

namespace drovash {
namespace {
constexpr TextField ChatTextField{FrameAt::Body, 240}; // 16..255
} // namespace

Connection::Connection(TableState &state, GameSocket &socket, FrameLogFile &log)
    : Winsock1(socket), state_(state), log_(log) {}

void Connection::DataArrival(QByteArrayView bytes) {
    // Before the game stream starts, bytes belong to the proxy handshake and never reach the ring;
    // with no ProxyBytes handler they are dropped.
    if (!state_.GameStream) {
        if (ProxyBytes)
            ProxyBytes(bytes);
        return;
    }
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                             static_cast<std::size_t>(bytes.size()));
    // A failed store leaves the receive task untouched and reports RingFull.
    if (!rings.StoreReceived(data)) {
        if (RingFull)
            RingFull();
        return;
    }
    state_.TaskOn[Task::Receive] = true;
    state_.TaskTicks[Task::Receive] = 0;
}

void Connection::SendCommand(Frame frame, QString &chatText) {
    if (CommandOf(frame) == Command::Chat) {
        // The frame is a copy, so the chat text goes into it and not into the caller's frame.
        WriteGbkText(frame, ChatTextField, QStringView(chatText).left(ChatTextLimit));
        chatText.clear();
    }
    SendCommand(frame);
}

void Connection::SendCommand(const Frame &frame) {
    if (!rings.QueueFrame(frame))
        qWarning("send queue full: frame %d dropped", CommandOf(frame));
    state_.TaskOn[Task::Send] = true;
    state_.TaskTicks[Task::Send] = 0;
    log_.Write(SentPrefix, frame);
}

bool Connection::SendQueuedFrame() {
    if (rings.QueuedBytes() < static_cast<std::int32_t>(FrameSize))
        return false;
    // True here means a frame is waiting, not that it went out.
    if (Winsock1.State() != SocketState::Connected)
        return true; // stays queued until the connection is back
    Frame frame;
    rings.TakeQueuedFrame(frame);
    Winsock1.SendData(frame);
    if (FrameSent)
        FrameSent(frame);
    return true;
}

void Connection::SendDirect(const Frame &frame) {
    Winsock1.SendData(frame);
    if (FrameSent)
        FrameSent(frame);
}

} // namespace drovash
