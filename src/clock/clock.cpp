#include "clock.h"

#include "runtime/runtime.h"
#include "runtime/text.h"

namespace morvanta {

void Clock::clockTick() {
    emit timeShown(runtime_.timeText());
}

void Clock::catchUp(qint64 missedSteps) {
    clockTick();
    // 51 steps of 10 bring the red part round to where it was (510 = 2 · 255).
    if (missedSteps > 1)
        sharedRed_ = int((sharedRed_ + 10 * ((missedSteps - 1) % 51)) % 255);
    dateTick();
}

void Clock::dateTick() {
    const QLocale locale = runtime_.locale();
    // Each label reads today's date on its own, on purpose: over midnight the two may show
    // different days for one tick, each being right when it was written.
    if (follow(dateShown_, QStringLiteral("yyyy年mm月dd日"), locale))
        emit dateShown(dateShown_.caption);
    if (follow(weekdayShown_, QStringLiteral("星期：dddd"), locale))
        emit weekdayShown(weekdayShown_.caption);
    sharedRed_ = (sharedRed_ + 10) % 255;
    emit dateColourShown(QColor(sharedRed_, 255, 255));
    emit weekdayColourShown(QColor(sharedRed_, 255, 100));
    emit timeColourShown(QColor(sharedRed_, 155, 50));
}

bool Clock::follow(Caption &shown, const QString &pattern, const QLocale &locale) {
    const QDate today = runtime_.today();
    // Laid out only when the date (or the language) has changed: once a day.
    if (today == shown.date && locale == shown.locale)
        return false;
    const QString caption = formatDate(today, pattern, locale);
    const bool changed = caption != shown.caption;
    shown = {today, locale, caption};
    return changed;
}

} // namespace morvanta
