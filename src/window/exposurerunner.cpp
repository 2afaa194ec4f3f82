/*
 * Switches between two modes as expose events arrive: the display timers tick while the window is
 * exposed, and a single-shot watch that rearms itself checks the alarm while it is not. A change
 * of exposure is always recorded but acted on only between start and stop, so follow may come
 * before or after start. stop is final: start does nothing afterwards.
 */
#include "exposurerunner.h"

#include "clock/alarm.h"
#include "clock/clock.h"
#include "runtime/runtime.h"
#include "timer.h"

#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace morvanta {

ExposureRunner::ExposureRunner(Runtime &runtime, Clock &clock, Alarm &alarm,
                               QVector<Timer *> displayTimers, int colourStepMs, QObject *parent)
    : QObject(parent), runtime_(runtime), clock_(clock), alarm_(alarm),
      displayTimers_(std::move(displayTimers)), colourStepMs_(colourStepMs) {
    // The alarm's watch while the window is not exposed: to the millisecond, not coalesced.
    alarmWatch_.setSingleShot(true);
    alarmWatch_.setTimerType(Qt::PreciseTimer);
    connect(&alarmWatch_, &QTimer::timeout, this, &ExposureRunner::watchAlarm);
}

void ExposureRunner::follow(QWindow *window) {
    window->installEventFilter(this);
    setExposed(window->isExposed());
}

void ExposureRunner::start() {
    if (stopped_ || running_)
        return;
    running_ = true;
    runForExposure();
}

void ExposureRunner::stop() {
    stopped_ = true;
    alarmWatch_.stop();
    for (Timer *t : displayTimers_)
        t->stop();
}

bool ExposureRunner::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Expose)
        setExposed(static_cast<QWindow *>(watched)->isExposed());
    return QObject::eventFilter(watched, event);
}

void ExposureRunner::setExposed(bool exposed) {
    if (exposed == exposed_)
        return;
    exposed_ = exposed;
    if (!running_ || stopped_)
        return;
    // Whole steps only: with a 40 ms step, 1010 ms unexposed gives 25. This comes before the
    // signal, so that listeners find the clock current.
    if (exposed)
        clock_.catchUp((runtime_.steadyMsecs() - unexposedSince_) / colourStepMs_);
    emit exposedChanged(exposed);
    runForExposure();
}

void ExposureRunner::runForExposure() {
    if (exposed_) {
        alarmWatch_.stop();
        for (Timer *t : displayTimers_)
            t->start();
        return;
    }
    for (Timer *t : displayTimers_)
        t->stop();
    unexposedSince_ = runtime_.steadyMsecs();
    watchAlarm();
}

void ExposureRunner::watchAlarm() {
    if (stopped_ || exposed_)
        return;
    // The extra millisecond puts the check just past the minute's start: 400 ms before it the wait
    // is 401, 30000 ms before it 1000.
    const bool reminded = alarm_.check();
    // After a reminder, the next check comes as soon as a tick would: the minute may go on.
    const int wait =
        reminded ? kTimerGranularityMs : std::min(runtime_.msecsToNextMinute() + 1, 1000);
    // Tested again in case either flag changed during the check; rearming then would undo stop().
    if (!stopped_ && !exposed_)
        alarmWatch_.start(wait);
}

} // namespace morvanta
