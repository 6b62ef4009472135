#pragma once
// The game connection's byte side: received bytes into the receive ring (or
// to the proxy handshake while it runs), frames into the send ring, and the
// two duties of the pump that move whole frames.

#include "net/frame_log_file.h"
#include "net/game_socket.h"
#include "net/pump_tasks.h"
#include "net/rings.h"
#include "protocol/frame.h"

#include <QString>

#include <functional>

namespace drovash {

struct TableState;

inline constexpr qsizetype ChatTextLimit = 100;

class Connection {
public:
    Connection(TableState &state, GameSocket &socket, FrameLogFile &log);

    GameSocket &Winsock1;
    Rings rings;

    // While the proxy handshake runs, arriving bytes go here instead.
    std::function<void(QByteArrayView)> ProxyBytes;
    // The receive ring ran full: the table hands back to the hall and ends.
    std::function<void()> RingFull;

    void DataArrival(QByteArrayView bytes);

    // Queues a frame for the pump to send; a chat frame gets the pending chat
    // line (cut to 100 characters) as its text, and the line is consumed.
    void SendCommand(Frame frame, QString &chatText);
    void SendCommand(const Frame &frame);

    // The send task's duty: one queued frame out when connected. Returns false
    // when fewer than a frame's bytes are queued.
    bool SendQueuedFrame();
    bool TakeReceivedFrame(Frame &frame) { return rings.TakeFrame(frame); }

    // Frames that bypass the ring (login, reconnect login, leave).
    void SendDirect(const Frame &frame);

    // Each frame as it goes out on the socket.
    std::function<void(const Frame &)> FrameSent;

private:
    TableState &state_;
    FrameLogFile &log_;
};

} // namespace drovash
