#pragma once
// A replay's own time: another clock run faster or slower, so the table's
// countdowns and flying cards keep pace with the frames at the replay's speed.

#include "state/clock.h"

namespace drovash {

class ScaledClock final : public Clock {
public:
    explicit ScaledClock(const Clock &base) : base_(base), baseAt_(base.Now()), at_(baseAt_) {}

    double Now() const override { return at_ + (base_.Now() - baseAt_) * speed_; }
    // From now on time runs `speed` times as fast; it never jumps.
    void SetSpeed(double speed) {
        at_ = Now();
        baseAt_ = base_.Now();
        speed_ = speed;
    }
    double Speed() const { return speed_; }

private:
    const Clock &base_;
    double baseAt_ = 0;
    double at_ = 0;
    double speed_ = 1.0;
};

} // namespace drovash
