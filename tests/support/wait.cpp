/*
 * Runs Qt's event loop until a condition holds or timeoutMs passes, returning which came first; a
 * condition that never holds turns it into a short timed event pump.
 */
#include "support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace drovash::testing {

bool WaitUntil(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Each round hands events to Qt for up to 10 ms before the condition is checked again.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

} // namespace drovash::testing
