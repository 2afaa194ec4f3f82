#pragma once

#include "services.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace morvanta {

// Message box styles and answers, with the numbers the handlers use.
constexpr int kStyleOkCancel = 1;       // OK and Cancel, no icon
constexpr int kStyleOkExclamation = 48; // OK with the exclamation icon
// Added to a style: the box stands on its own, above every window, and does not go out of sight
// with the program's window when that is minimised.
constexpr int kStyleSystemModal = 4096;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;

// One reading of the local wall clock: the date and the time of day (to the millisecond) of the
// same instant, so that a decision needing both cannot take them from either side of midnight;
// and how far that wall clock stood ahead of UTC, which tells a change of summer time or of time
// zone (the wall clock jumps, time runs on) from the clock itself being set (time jumps too).
struct ClockReading {
    QDate date;
    QTime time;
    int utcOffsetSecs = 0;
};

// Everything the handlers take from the world outside the window. The program runs on the Qt
// implementation; the tests hand the handlers a double with a settable clock.
class Runtime {
public:
    virtual ~Runtime() = default;

    // A modal box; returns the button pressed (kAnswerOk or kAnswerCancel).
    virtual int rtcMsgBox(const QString &prompt, int style, const QString &title) = 0;
    // The local wall clock, which the user, the network or a sleep can move either way.
    virtual ClockReading readClock() = 0;
    // Milliseconds on a clock that only runs forward and that nobody sets: for how long
    // something lasted.
    virtual qint64 steadyMsecs() = 0;
    // The local time as HH:MM:SS on the 24-hour clock.
    QString rtcGetTimeBstr() { return timeText(readClock().time); }
    // Today's local date.
    QDate rtcGetDateVar() { return readClock().date; }
    // How long until the local clock starts its next minute, in milliseconds (1 to 60000).
    int msecsToNextMinute() { return morvanta::msecsToNextMinute(readClock().time); }
    // The user's language, for the names of weekdays.
    virtual QLocale locale() const = 0;
    virtual void rtcBeep() = 0;
    // Stops the program; no handler runs after it.
    virtual void end() = 0;
};

} // namespace morvanta
