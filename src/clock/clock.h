#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace morvanta {

class Runtime;
class ShadedLabel;
class ShadedLineEdit;

// The running time in a text box, the date and weekday in two labels, and the background
// colour the three of them share, stepped along a cycle on every date tick.
class Clock {
public:
    struct Display {
        ShadedLineEdit *time;
        ShadedLabel *date;
        ShadedLabel *weekday;
    };

    Clock(Runtime &runtime, Display display) : runtime_(runtime), display_(display) {}

    // Writes the time.
    void clockTick();
    // Writes the date and weekday, then moves the colours one step.
    void dateTick();
    // After a time unseen, in which `missedSteps` date ticks were not run: the time, the date
    // and the colours as if they had been. The showing itself is a step, so none missed moves
    // the colours as one does.
    void catchUp(qint64 missedSteps);

    int y() const { return y_; }

private:
    // A caption and the date and language it was laid out for.
    struct Caption {
        QDate date;
        QLocale locale;
        QString caption;
    };

    // Today's date into the label by the pattern.
    void showDate(ShadedLabel *label, Caption &shown, const QString &pattern,
                  const QLocale &locale);

    Runtime &runtime_;
    Display display_;
    // The red part of the cycling backgrounds, 0…254.
    int y_ = 0;
    Caption dateShown_, weekdayShown_;
};

} // namespace morvanta
