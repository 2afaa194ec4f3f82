#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QLabel;
class QLineEdit;

namespace morvanta {

class Alarm;
class Runtime;

// The running time in a text box, the date and weekday in two labels, and the background
// colour the three of them share, stepped along a cycle on every date tick.
class Clock {
public:
    struct Display {
        QLineEdit *time;
        QLabel *date;
        QLabel *weekday;
    };

    Clock(Runtime &runtime, Display display, Alarm &alarm)
        : runtime_(runtime), display_(display), alarm_(alarm) {}

    // Writes the time, then runs the alarm check.
    void clockTick();
    // Writes the date and weekday, then moves the colours one step.
    void dateTick();
    // After a time unseen, in which `missedSteps` date ticks were not run: the time, the date
    // and the colours as if they had been, without the alarm check (no box opens from here).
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
    void showDate(QLabel *label, Caption &shown, const QString &pattern, const QLocale &locale);

    Runtime &runtime_;
    Display display_;
    Alarm &alarm_;
    // The red part of the cycling backgrounds, 0…254.
    int y_ = 0;
    Caption dateShown_, weekdayShown_;
};

} // namespace morvanta
