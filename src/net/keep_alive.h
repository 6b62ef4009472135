#pragma once
// The keep-alive frame that holds an idle session open.

namespace drovash {

class Connection;
struct TableState;

// One tick of TimerKeepAlive: a keep-alive frame when connected, else nothing.
void KeepAliveTick(TableState &state, Connection &connection);

inline constexpr int KeepAliveIntervalMs = 5000;

} // namespace drovash
