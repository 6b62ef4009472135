#pragma once
// Paces a camera's pictures down to the frame rate: a camera filming 30 pictures a second sends
// every third, one filming 12 sends ten of them, and after a stall the stream picks up at the
// frame rate instead of making up for the lost time in a burst.

#include <optional>

namespace drovash {

class FramePacer {
public:
    explicit FramePacer(double spacingSeconds) : spacing_(spacingSeconds) {}

    // Whether the picture filmed now (seconds on the table's clock) goes out.
    bool Take(double now);
    void Reset() { due_.reset(); }

private:
    double spacing_ = 0.0;
    std::optional<double> due_;
};

} // namespace drovash
