#include "timer.h"

#include <algorithm>

namespace morvanta {

Timer::Timer(int designIntervalMs, QObject *parent)
    : QObject(parent), designInterval_(designIntervalMs) {
    timer_.setInterval(std::max(designIntervalMs, kTimerGranularityMs));
    spare_.setInterval(timer_.interval());
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    connect(&spare_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::stop() {
    timer_.stop();
    spare_.stop();
}

void Timer::tick() {
    if (inTick_) { // the spare, while the handler of an earlier tick waits in a nested loop
        emit ticked();
        return;
    }
    inTick_ = true;
    spare_.start();
    emit ticked();
    spare_.stop();
    inTick_ = false;
}

} // namespace morvanta
