/*
 * Serialises timed pauses. One runs at a time with the pump held, later requests wait in a
 * first-in first-out queue, and each pause's follow-up runs from the timer's tick through End.
 */
#include "table/table_pause.h"

#include "net/pump.h"

#include <cmath>

namespace drovash {

TablePause::TablePause(Pump &pump, bool manualTimer) : timer(0, manualTimer), pump_(pump) {
    timer.Tick = [this] { End(); };
}

void TablePause::Run(double seconds, std::function<void()> then) {
    Waiting next{seconds, std::move(then)};
    if (running_)
        queued_.push_back(std::move(next));
    else
        Begin(std::move(next));
}

void TablePause::AfterPause(std::function<void()> work) {
    if (running_)
        queued_.push_back({0, std::move(work)});
    else
        work();
}

void TablePause::Begin(Waiting next) {
    // Zero or negative lengths, AfterPause work among them, run at once without holding the pump.
    if (next.seconds <= 0) {
        if (next.then)
            next.then();
        return;
    }
    running_ = true;
    then_ = std::move(next.then);
    pump_.Hold(true);
    timer.SetInterval(static_cast<int>(std::lround(next.seconds * 1000)));
    timer.Start();
}

void TablePause::End() {
    timer.Stop();
    running_ = false;
    pump_.Hold(false);
    // The follow-up is moved out before the call, so a Run made by the follow-up can set its own.
    auto then = std::move(then_);
    then_ = nullptr;
    if (then)
        then();
    while (!running_ && !queued_.empty()) {
        Waiting next = std::move(queued_.front());
        queued_.erase(queued_.begin());
        Begin(std::move(next));
    }
}

} // namespace drovash
