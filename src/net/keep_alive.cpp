/*
 * Sends the keep-alive through the send ring, so it is logged and goes out with the pump like any
 * queued command.
 */
#include "net/keep_alive.h"

#include "net/connection.h"
#include "protocol/outbound_frames.h"
#include "state/table_state.h"

namespace drovash {

void KeepAliveTick(TableState &state, Connection &connection) {
    if (connection.Winsock1.State() == SocketState::Connected)
        connection.SendCommand(BuildKeepAliveFrame(state.Player[0].Seat));
}

} // namespace drovash
