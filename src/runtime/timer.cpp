#include "timer.h"

#include <algorithm>

namespace morvanta {

Timer::Timer(int designIntervalMs, QObject *parent)
    : QObject(parent), designInterval_(designIntervalMs) {
    timer_.setInterval(std::max(designIntervalMs, kTimerGranularityMs));
    connect(&timer_, &QTimer::timeout, this, &Timer::ticked);
}

} // namespace morvanta
