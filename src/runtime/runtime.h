#pragma once

// The seam between the program and the world outside its window: every handler is given a
// Runtime and asks it for boxes, the clock, the beep and the end, never Qt or the system itself.
// The program runs on QtRuntime (qtruntime.h); the tests on a double with a settable clock.

#include "text.h"

#include <QDate>
#include <QFlags>
#include <QLocale>
#include <QString>
#include <QTime>

namespace morvanta {

// What a message box shows, and where it stands.
enum class BoxStyle {
    OkCancel = 0x1, // OK and Cancel, no icon
    Warning = 0x2,  // OK alone, with the warning icon
    // On its own, above every window, and not out of sight with the program's window when that
    // is minimised.
    OnItsOwn = 0x4,
};
Q_DECLARE_FLAGS(BoxStyles, BoxStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(BoxStyles)

// The button that closed a box (Escape or the frame's close button is Cancel where there is one).
enum class BoxAnswer { Ok, Cancel };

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

    // A modal box; returns the button that closed it.
    virtual BoxAnswer messageBox(const QString &prompt, BoxStyles style, const QString &title) = 0;
    // The local wall clock, which the user, the network or a sleep can move either way.
    virtual ClockReading readClock() = 0;
    // How far the local wall clock stands, or stood, ahead of UTC at an instant (milliseconds
    // since the epoch), by the rules of the time zone in force now: when summer time started or
    // ended between two readings.
    virtual int utcOffsetSecsAt(qint64 msecsSinceEpoch) = 0;
    // Milliseconds on a clock that only runs forward and that nobody sets: for how long
    // something lasted.
    virtual qint64 steadyMsecs() = 0;
    // The local time as HH:MM:SS on the 24-hour clock.
    QString timeText() { return morvanta::timeText(readClock().time); }
    // Today's local date.
    QDate today() { return readClock().date; }
    // How long until the local clock starts its next minute, in milliseconds (1 to 60000).
    int msecsToNextMinute() { return morvanta::msecsToNextMinute(readClock().time); }
    // The user's language, for the names of weekdays.
    virtual QLocale locale() const = 0;
    virtual void beep() = 0;
    // Stops the program; no handler runs after it.
    virtual void end() = 0;
};

} // namespace morvanta
