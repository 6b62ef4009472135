/*
 * Paces reconnect attempts: Load resets the counts and starts the 1 ms timer, which hands over to
 * the 3 s count timer once ReconnectWait runs out, and each count tick decides whether to stop,
 * give up or try again.
 */
#include "net/reconnect_controller.h"

#include "net/game_socket.h"
#include "state/table_state.h"

namespace drovash {
namespace {
constexpr int ReconnectTickMs = 1;
constexpr int AttemptEveryMs = 3000;
} // namespace

ReconnectController::ReconnectController(TableState &state, GameSocket &socket, bool manualTimers)
    : TimerReconnect(ReconnectTickMs, manualTimers), TimerCount(AttemptEveryMs, manualTimers),
      state_(state), socket_(socket) {
    TimerReconnect.Tick = [this] { ReconnectTick(); };
    TimerCount.Tick = [this] { CountTick(); };
}

void ReconnectController::Load() {
    loaded_ = true;
    ReconnectTries = 0;
    ReconnectWait = 0;
    TimerReconnect.Start();
    TimerCount.Stop();
}

void ReconnectController::Unload() {
    loaded_ = false;
    TimerReconnect.Stop();
    TimerCount.Stop();
}

void ReconnectController::ReconnectTick() {
    // Load leaves ReconnectWait at 0, so the first tick already starts the count.
    if (--ReconnectWait < 1) {
        TimerReconnect.Stop();
        ReconnectWait = 0;
        TimerCount.Start();
    }
}

void ReconnectController::CountTick() {
    if (socket_.State() == SocketState::Connected) {
        Unload();
    } else if (ReconnectTries > MaxReconnectTries) {
        TimerCount.Stop();
        if (GiveUp)
            GiveUp();
    } else if (state_.InHand) {
        ++ReconnectTries;
        if (Reconnect)
            Reconnect();
    } else {
        TimerCount.Stop(); // the hand ended meanwhile: stay loaded and idle
    }
}

} // namespace drovash
