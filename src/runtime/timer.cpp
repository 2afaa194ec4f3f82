/*
 * Passes a timer's timeouts on as ticks through the event queue, where at most one waits: later
 * timeouts merge into it.
 */
#include "timer.h"

#include <algorithm>

namespace morvanta {

Timer::Timer(int designIntervalMs, QObject *parent)
    : QObject(parent), designInterval_(designIntervalMs) {
    timer_.setInterval(std::max(designIntervalMs, kTimerGranularityMs));
    connect(&timer_, &QTimer::timeout, this, &Timer::queueTick);
}

void Timer::queueTick() {
    if (tickQueued_)
        return;
    tickQueued_ = true;
    QMetaObject::invokeMethod(this, &Timer::deliverTick, Qt::QueuedConnection);
}

void Timer::deliverTick() {
    tickQueued_ = false;
    // A tick still queued when the timer stops is dropped.
    if (timer_.isActive())
        emit ticked();
}

} // namespace morvanta
