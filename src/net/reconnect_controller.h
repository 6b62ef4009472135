#pragma once
// Gets a session dropped during a hand back: about three seconds after the
// drop, then every three seconds, a reconnect login; after 21 attempts the
// table gives up. A plain object with its two timers; it has no window.

#include "net/table_timer.h"

#include <cstdint>
#include <functional>

namespace drovash {

class GameSocket;
struct TableState;

class ReconnectController {
public:
    ReconnectController(TableState &state, GameSocket &socket, bool manualTimers);

    void Load();
    void Unload();
    bool Loaded() const { return loaded_; }

    std::int16_t ReconnectTries = 0;
    std::int16_t ReconnectWait = 0;
    TableTimer TimerReconnect;
    TableTimer TimerCount;

    // One attempt: a fresh connection and the reconnect login.
    std::function<void()> Reconnect;
    // The attempts ran out: back to the hall with the disconnect notice.
    std::function<void()> GiveUp;

private:
    void ReconnectTick();
    void CountTick();

    TableState &state_;
    GameSocket &socket_;
    bool loaded_ = false;
};

inline constexpr std::int16_t MaxReconnectTries = 20; // attempts 1..21
inline constexpr auto DisconnectedNotice = "网络已断开,请退出大厅重新登陆游戏";

} // namespace drovash
