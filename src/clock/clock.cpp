#include "clock.h"

#include "alarm.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

#include <QLabel>
#include <QLineEdit>

namespace morvanta {

void Clock::clockTick() {
    setText(display_.time, runtime_.rtcGetTimeBstr());
    alarm_.check();
}

void Clock::catchUp(qint64 missedSteps) {
    setText(display_.time, runtime_.rtcGetTimeBstr());
    // 51 steps of 10 bring the red part round to where it was (510 = 2 · 255).
    if (missedSteps > 1)
        y_ = int((y_ + 10 * ((missedSteps - 1) % 51)) % 255);
    dateTick();
}

void Clock::dateTick() {
    const QLocale locale = runtime_.locale();
    // Today's date is read again for the weekday, on purpose: over midnight the two labels may
    // show different days for one tick, each being right when it was written. A caption is laid
    // out only when its date (or the language) has changed.
    const QDate today = runtime_.rtcGetDateVar();
    if (today != dateShown_.date || locale != dateShown_.locale) {
        dateShown_ = {today, locale,
                      rtcVarFromFormatVar(today, QStringLiteral("yyyy年mm月dd日"), locale)};
    }
    setCaption(display_.date, dateShown_.caption);
    const QDate todayAgain = runtime_.rtcGetDateVar();
    if (todayAgain != weekdayShown_.date || locale != weekdayShown_.locale) {
        weekdayShown_ = {todayAgain, locale,
                         rtcVarFromFormatVar(todayAgain, QStringLiteral("星期：dddd"), locale)};
    }
    setCaption(display_.weekday, weekdayShown_.caption);
    y_ = (y_ + 10) % 255;
    setBackColour(display_.date, rtcRgb(y_, 255, 255));
    setBackColour(display_.weekday, rtcRgb(y_, 255, 100));
    setBackColour(display_.time, rtcRgb(y_, 155, 50));
}

} // namespace morvanta
