/*
 * Wires a table state, an in-memory socket, a connection and a pump together, so tests drive the
 * pump by hand through Tick. Socket arrivals go straight to the connection. Dispatched frames and
 * the pump's hall callbacks are recorded in order for assertions. The helpers build whole frames a
 * test can tell apart.
 */
#pragma once
// A pump over an in-memory socket, with a hall and links that record what
// its transport duties set off.

#include "net/connection.h"
#include "net/pump.h"
#include "state/table_state.h"
#include "support/recording_roles.h"
#include "support/sent_frames.h"

#include <string>
#include <vector>

namespace drovash {

struct PumpFixture {
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    RecordingRoles host;
    std::vector<Frame> dispatched;
    // Members are built in declaration order, so the state, socket, log and host exist before the
    // connection and pump take references to them.
    Connection connection{state, socket, log};
    // With the manual timer, the pump runs only when Tick is called.
    Pump pump{state, connection, host, /*manualTimer=*/true};

    PumpFixture() {
        socket.DataArrival = [this](QByteArrayView bytes) { connection.DataArrival(bytes); };
        pump.DispatchFrame = [this](const Frame &frame) { dispatched.push_back(frame); };
        pump.ReturnToHall = [this] { host.events.push_back("ReturnToHall"); };
        pump.EndProgram = [this] { host.events.push_back("EndProgram"); };
        pump.LoadReconnectForm = [this] { host.events.push_back("LoadReconnectForm"); };
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            pump.Tick();
    }

    std::vector<Frame> SentFrames() const { return testing::SentFrames(socket); }
};

// The command goes at byte 3 and a marker at byte 100, so a test can tell frames apart after
// dispatch.
inline Frame NumberedFrame(std::uint8_t command, std::uint8_t marker) {
    Frame frame{};
    frame[3] = command;
    frame[100] = marker;
    return frame;
}

inline QByteArray Bytes(const Frame &frame) {
    // Exactly 272 bytes, one whole frame.
    return QByteArray(reinterpret_cast<const char *>(frame.data()), 272);
}

} // namespace drovash
