#include "clock.h"

#include "runtime/controls.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"

namespace morvanta {

void Clock::clockTick() {
    setText(display_.time, runtime_.timeText());
}

void Clock::catchUp(qint64 missedSteps) {
    setText(display_.time, runtime_.timeText());
    // 51 steps of 10 bring the red part round to where it was (510 = 2 · 255).
    if (missedSteps > 1)
        y_ = int((y_ + 10 * ((missedSteps - 1) % 51)) % 255);
    dateTick();
}

void Clock::dateTick() {
    const QLocale locale = runtime_.locale();
    // Each label reads today's date on its own, on purpose: over midnight the two may show
    // different days for one tick, each being right when it was written.
    showDate(display_.date, dateShown_, QStringLiteral("yyyy年mm月dd日"), locale);
    showDate(display_.weekday, weekdayShown_, QStringLiteral("星期：dddd"), locale);
    y_ = (y_ + 10) % 255;
    display_.date->setShade(QColor(y_, 255, 255));
    display_.weekday->setShade(QColor(y_, 255, 100));
    display_.time->setShade(QColor(y_, 155, 50));
}

void Clock::showDate(ShadedLabel *label, Caption &shown, const QString &pattern,
                     const QLocale &locale) {
    const QDate today = runtime_.today();
    // Laid out only when the date (or the language) has changed: once a day.
    if (today != shown.date || locale != shown.locale)
        shown = {today, locale, formatDate(today, pattern, locale)};
    setCaption(label, shown.caption);
}

} // namespace morvanta
