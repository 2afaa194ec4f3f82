#include "alarm.h"

#include "product/maker.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>

namespace morvanta {

namespace {

constexpr qint64 kMinutesPerDay = 24 * 60;
// The Julian day of 1 January 1970, where both of a Minute's counts start.
constexpr qint64 kEpochJulianDay = 2'440'588;

// HH:MM, the first five characters of the time text, of a minute on the wall clock.
QString clockText(qint64 minute) {
    const int ofDay = int((minute % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay);
    return charactersFrom(timeText(QTime(ofDay / 60, ofDay % 60)), 1, 5);
}

} // namespace

Alarm::Minute Alarm::minuteOf(const ClockReading &reading) {
    const qint64 wall = (reading.date.toJulianDay() - kEpochJulianDay) * kMinutesPerDay +
                        reading.time.hour() * 60 + reading.time.minute();
    return {wall, wall - reading.utcOffsetSecs / 60};
}

bool Alarm::isArmed(qint64 wallMinute) const {
    return clockText(wallMinute) == armedHour_ + u':' + armedMinute_;
}

void Alarm::set() {
    armedHour_ = formatNumber(hourBox_->text(), QStringLiteral("00"));
    armedMinute_ = formatNumber(minuteBox_->text(), QStringLiteral("00"));
    // Armed anew, it may ring this very minute, whatever the last arming rang or was told.
    quiet_.reset();
    rang_.reset();
    checked_ = minuteOf(runtime_.readClock());
}

void Alarm::stop() {
    armedHour_ = armedMinute_ = QStringLiteral("**");
}

bool Alarm::check() {
    if (reminderOpen_)
        return false;
    // Everything below is decided on this one reading.
    const Minute now = minuteOf(runtime_.readClock());
    const Minute previous = checked_.value_or(now);
    checked_ = now;
    // A clock set back to before the cancelled minute lets that minute come again.
    if (quiet_ && now.instant < *quiet_)
        quiet_.reset();
    const std::optional<qint64> due =
        isArmed(now.wall) ? std::optional<qint64>(now.instant) : cameSince(previous, now);
    if (!due || silenced(*due))
        return false;
    rang_ = due;
    remind(*due);
    return true;
}

std::optional<qint64> Alarm::cameSince(const Minute &previous, const Minute &now) const {
    if (now.instant < previous.instant)
        return std::nullopt; // the clock was set back: nothing came
    const bool sameInstant = now.instant == previous.instant;
    if (sameInstant && now.wall == previous.wall)
        return std::nullopt; // the same minute: most checks
    // What the wall clock showed in each minute between the two checks: by the rules of the
    // zone in force, unless the zone itself was changed in between (its rules then disagree
    // with the previous reading); the old zone's clock then ran until now.
    std::optional<bool> sameZone;
    const auto wallAt = [&](qint64 instant) {
        if (!sameZone) {
            const int offsetSecs = runtime_.utcOffsetSecsAt(previous.instant * 60'000);
            sameZone = offsetSecs / 60 == previous.offset();
        }
        const qint64 offset =
            *sameZone ? runtime_.utcOffsetSecsAt(instant * 60'000) / 60 : previous.offset();
        return instant + offset;
    };
    // The minute shown at an instant came then, and so did every minute the clock leapt over
    // to show it, if they lie within the hour before it. (The present minute is not late: an
    // armed one was decided on before.)
    const auto came = [&](qint64 before, qint64 shown) {
        if (isArmed(shown))
            return true;
        for (qint64 leapt = std::max(before + 1, shown - kLateRingMinutes); leapt < shown;
             ++leapt) {
            if (isArmed(leapt))
                return true;
        }
        return false;
    };
    if (sameInstant) // the offset changed within the minute
        return came(previous.wall, now.wall) ? std::optional<qint64>(now.instant) : std::nullopt;
    // Latest first, back to the previous check or an hour before now.
    const qint64 earliest = std::max(previous.instant, now.instant - kLateRingMinutes);
    qint64 shown = now.wall;
    for (qint64 instant = now.instant; instant > earliest; --instant) {
        const qint64 before = instant - 1 == previous.instant ? previous.wall : wallAt(instant - 1);
        if (came(before, shown))
            return instant;
        shown = before;
    }
    return std::nullopt;
}

bool Alarm::silenced(qint64 instant) const {
    // Cancelled: that minute stays quiet through any step of the clock inside it or after it.
    if (quiet_ == instant)
        return true;
    // The same minute shown again at another instant within the hour of the one it rang for: the
    // hour repeated when summer time ends, a zone set back by an hour. Later it is a morning
    // lived again (a traveller flying west) and rings. At the same instant it is the clock set
    // back by hand, and that minute comes again.
    return rang_ && *rang_ != instant && std::abs(instant - *rang_) <= kLateRingMinutes;
}

void Alarm::remind(qint64 instant) {
    reminderOpen_ = true;
    const BoxAnswer answer =
        runtime_.messageBox(QStringLiteral("您预订的时间到拉！"),
                            BoxStyle::OkCancel | BoxStyle::OnItsOwn, maker::reminderTitle());
    reminderOpen_ = false;
    // The next reminder opens within a frame of this one closing, for the whole minute, so the
    // box itself must offer a way out: Cancel (Escape, the frame's close button) quiets this
    // minute. OK keeps nagging. Either way the minute is the one the box was opened for, not the
    // one the clock shows when it closes.
    if (answer == BoxAnswer::Cancel)
        quiet_ = instant;
    runtime_.beep();
}

} // namespace morvanta
