#pragma once
// Time as the table sees it: monotonic seconds, injected so that tests step
// countdowns and animations by hand instead of sleeping.

#include <chrono>

namespace drovash {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0; // seconds on a monotonic clock
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 1000.0;
};

} // namespace drovash
