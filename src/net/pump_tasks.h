#pragma once
// The pump's task slots, the order in which one tick runs them, and their
// periods in ticks. The slots index TaskOn and TaskTicks of the table state.

#include <array>

namespace drovash {

namespace Task {
inline constexpr int Send = 0;
inline constexpr int Receive = 1;
inline constexpr int ConnectWait = 2;
inline constexpr int ChatBlink = 3;
inline constexpr int ConnectionWatch = 5;
inline constexpr int PlayCountdown = 6;
inline constexpr int BidCountdown = 7;
inline constexpr int WordTimeout = 9;
// Not a task of the state, but a step of its own in each tick: the hand's
// result picture leaves after a while.
inline constexpr int ResultPicture = 10;
inline constexpr int Steps = 11;
} // namespace Task

// The order of one tick.
inline constexpr std::array<int, 9> TickOrder = {
    Task::ResultPicture, Task::Send,          Task::Receive,      Task::ConnectWait,
    Task::ChatBlink,     Task::PlayCountdown, Task::BidCountdown, Task::ConnectionWatch,
    Task::WordTimeout};

// Ticks between runs of the tasks that count ticks (50 ms each). The
// countdowns step on the clock instead and run every tick.
namespace TaskPeriod {
inline constexpr int EveryTick = 0;
inline constexpr int Send = 1;
inline constexpr int Receive = 2;
inline constexpr int ConnectWait = 4;
inline constexpr int ChatBlink = 8;
inline constexpr int ConnectionWatch = 1;
inline constexpr int WordTimeout = 40;
} // namespace TaskPeriod

} // namespace drovash
