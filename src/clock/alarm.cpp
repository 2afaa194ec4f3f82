#include "alarm.h"

#include "product/maker.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

#include <QLineEdit>
#include <algorithm>

namespace morvanta {

namespace {

constexpr qint64 kMinutesPerDay = 24 * 60;

// Minutes on the wall clock, counted from a fixed day: one more for each minute the clock shows,
// whatever the clock did in between.
qint64 wallMinute(const ClockReading &reading) {
    return reading.date.toJulianDay() * kMinutesPerDay + reading.time.hour() * 60 +
           reading.time.minute();
}

// HH:MM, the first five characters of the time text, of a minute on the wall clock.
QString clockText(qint64 minute) {
    const int ofDay = int(minute % kMinutesPerDay);
    return rtcMidCharBstr(timeText(QTime(ofDay / 60, ofDay % 60)), 1, 5);
}

} // namespace

void Alarm::set() {
    alarmh_ = rtcVarFromFormatVar(hourBox_->text(), QStringLiteral("00"));
    alarmm_ = rtcVarFromFormatVar(minuteBox_->text(), QStringLiteral("00"));
    quietMinute_.reset(); // armed anew, it may ring this very minute
    checkedMinute_ = wallMinute(runtime_.readClock());
}

void Alarm::stop() {
    alarmh_ = alarmm_ = QStringLiteral("**");
}

bool Alarm::check() {
    if (reminderOpen_)
        return false;
    // Everything below is decided on this one reading.
    const qint64 minute = wallMinute(runtime_.readClock());
    const qint64 previous = checkedMinute_.value_or(minute);
    checkedMinute_ = minute;
    if (quietMinute_ != minute)
        quietMinute_.reset();
    const std::optional<qint64> due = dueMinute(minute, previous);
    if (!due)
        return false;
    remind(*due);
    return true;
}

std::optional<qint64> Alarm::dueMinute(qint64 minute, qint64 previous) const {
    const QString armed = alarmh_ + u':' + alarmm_;
    if (clockText(minute) == armed)
        return quietMinute_ == minute ? std::nullopt : std::optional<qint64>(minute);
    // The minutes since the last check that no check fell in, latest first; none when the clock
    // went back.
    const qint64 earliest = std::max(previous + 1, minute - (kLateRingMinutes - 1));
    for (qint64 passed = minute - 1; passed >= earliest; --passed) {
        if (clockText(passed) == armed)
            return passed;
    }
    return std::nullopt;
}

void Alarm::remind(qint64 minute) {
    reminderOpen_ = true;
    const int answer =
        runtime_.rtcMsgBox(QStringLiteral("您预订的时间到拉！"), kStyleOkCancel | kStyleSystemModal,
                           maker::reminderTitle());
    reminderOpen_ = false;
    // The next reminder opens within a frame of this one closing, for the whole minute, so the
    // box itself must offer a way out: Cancel (Escape, the frame's close button) quiets this
    // minute. OK keeps nagging. Either way the minute is the one the box was opened for, not the
    // one the clock shows when it closes.
    if (answer == kAnswerCancel)
        quietMinute_ = minute;
    runtime_.rtcBeep();
}

} // namespace morvanta
