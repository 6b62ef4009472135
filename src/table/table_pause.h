#pragma once
// A pause of the table: for its length no frame is handled (the pump is held)
// and no table input acts, while the window keeps painting and the hall's
// orders wait. What follows the pause runs when it ends, so a sequence with
// pauses in it is a chain of steps, never a wait inside an event.

#include "net/table_timer.h"

#include <functional>
#include <vector>

namespace drovash {

class Pump;

class TablePause {
public:
    TablePause(Pump &pump, bool manualTimer);

    // Pauses for `seconds`, then runs `then`. A pause asked for while one
    // runs starts when that one ended and its follow-up ran.
    void Run(double seconds, std::function<void()> then);
    bool Running() const { return running_; }
    // Runs `work` now, or after the pause when one runs.
    void AfterPause(std::function<void()> work);

    // The pause's clock; a test fires it to end the pause.
    TableTimer timer;

private:
    struct Waiting {
        double seconds = 0;
        std::function<void()> then;
    };

    void Begin(Waiting next);
    void End();

    Pump &pump_;
    bool running_ = false;
    std::function<void()> then_;
    std::vector<Waiting> queued_;
};

} // namespace drovash
