/*
 * Wraps a QTimer whose timeout calls Fire. Start starts that QTimer only when the timer is not
 * manual, and Fire runs Tick only while the timer is active and Tick is set.
 */
#include "net/table_timer.h"

namespace drovash {

TableTimer::TableTimer(int intervalMs, bool manual, QObject *parent)
    : QObject(parent), manual_(manual) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &TableTimer::Fire);
}

void TableTimer::Start() {
    active_ = true;
    if (!manual_)
        timer_.start();
}

void TableTimer::Stop() {
    active_ = false;
    timer_.stop();
}

void TableTimer::Fire() {
    if (active_ && Tick)
        Tick();
}

} // namespace drovash
