#pragma once

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>

namespace morvanta {

class Runtime;

// The running time, the date and the weekday, and their three background colours, which share
// their red part, stepped along a cycle on every date tick. It says what to show; the window
// shows it.
class Clock : public QObject {
    Q_OBJECT
public:
    explicit Clock(Runtime &runtime) : runtime_(runtime) {}

    // Shows the time.
    void clockTick();
    // Shows the date and weekday, then moves the colours one step.
    void dateTick();
    // After a time not exposed, in which `missedSteps` date ticks were not run: the time, the date
    // and the colours as if they had been. The showing itself is a step, so none missed moves
    // the colours as one does.
    void catchUp(qint64 missedSteps);

    // The red part that the three background colours share.
    int sharedRed() const { return sharedRed_; }

signals:
    void timeShown(const QString &time);
    // Each only when it changes.
    void dateShown(const QString &date);
    void weekdayShown(const QString &weekday);
    // The backgrounds of the date, the weekday and the time.
    void dateColourShown(const QColor &colour);
    void weekdayColourShown(const QColor &colour);
    void timeColourShown(const QColor &colour);

private:
    // A caption and the date and language it was laid out for.
    struct Caption {
        QDate date;
        QLocale locale;
        QString caption;
    };

    // Today's date by the pattern; true when that is not what was last shown.
    bool follow(Caption &shown, const QString &pattern, const QLocale &locale);

    Runtime &runtime_;
    // The red part of the cycling backgrounds, 0…254.
    int sharedRed_ = 0;
    Caption dateShown_, weekdayShown_;
};

} // namespace morvanta
