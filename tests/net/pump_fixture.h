#pragma once
// A pump over an in-memory socket, a hand-stepped clock and a host that
// records what the tasks set off.

#include "net/connection.h"
#include "net/pump.h"
#include "net/pump_host.h"
#include "state/clock.h"
#include "state/table_state.h"

#include <string>
#include <vector>

namespace drovash {

class RecordingHost : public PumpHost {
public:
    std::vector<Frame> dispatched;
    std::vector<std::uint32_t> hallPosts;
    std::vector<std::string> events;
    std::vector<int> countdownShown;
    bool hallPresent = true;

    void DispatchFrame(const Frame &frame) override { dispatched.push_back(frame); }
    bool FindHall() override { return hallPresent; }
    void PostToHall(std::uint32_t message) override { hallPosts.push_back(message); }
    void ReturnToHall() override { events.push_back("ReturnToHall"); }
    void EndProgram() override { events.push_back("EndProgram"); }
    void LoadReconnectForm() override { events.push_back("LoadReconnectForm"); }
    void ShowCountdown(int value, bool) override { countdownShown.push_back(value); }
    void PlayCountdownWarning() override { events.push_back("warning"); }
    void HideAway() override { events.push_back("HideAway"); }
    void MarkLocalPass() override { events.push_back("MarkLocalPass"); }
    void ShowAutoPlayedCard(int index) override {
        events.push_back("played " + std::to_string(index));
    }
    void HideBidButtons() override { events.push_back("HideBidButtons"); }
    void PrepareNewHand() override { events.push_back("PrepareNewHand"); }
    void SetChatButtonPicture(int index) override {
        events.push_back("chat " + std::to_string(index));
    }
};

struct PumpFixture {
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    ManualClock clock;
    RecordingHost host;
    Connection connection{state, socket, log};
    Pump pump{state, connection, clock, host};

    PumpFixture() {
        socket.DataArrival = [this](QByteArrayView bytes) { connection.DataArrival(bytes); };
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            pump.Tick();
    }

    // Frames the socket sent, cut on the 272-byte grid.
    std::vector<Frame> SentFrames() const {
        std::vector<Frame> frames;
        for (qsizetype at = 0; at + 272 <= socket.sent.size(); at += 272) {
            Frame frame;
            std::copy_n(socket.sent.constData() + at, 272, reinterpret_cast<char *>(frame.data()));
            frames.push_back(frame);
        }
        return frames;
    }
};

inline Frame NumberedFrame(std::uint8_t command, std::uint8_t marker) {
    Frame frame{};
    frame[3] = command;
    frame[100] = marker;
    return frame;
}

inline QByteArray Bytes(const Frame &frame) {
    return QByteArray(reinterpret_cast<const char *>(frame.data()), 272);
}

} // namespace drovash
