#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace morvanta {

class Runtime;
struct ClockReading;

// A daily alarm by hour and minute, held as text and compared as text with the clock's HH:MM.
//
// On each day the armed minute comes at one instant: when the clock first shows it, or when the
// clock leaps over it (summer time starting, a zone set forward). Everything else is counted in
// real time from that instant: how late it may still ring, how long a Cancel holds, and whether
// the same minute shown again (the hour repeated when summer time ends, a zone set back) is the
// same morning or one lived again.
class Alarm {
public:
    // How long after its minute came an alarm that no check fell in (the machine asleep, the
    // program stopped, the clock set forward over it) still rings, once, when the clock is next
    // read; and how long after the minute it rang for that minute, shown again by a change of
    // the clock's offset from UTC, stays silent. Within the hour a reminder is still news the
    // user can act on; later it would be a box about a time long gone, perhaps in the night.
    static constexpr int kLateRingMinutes = 60;

    Alarm(Runtime &runtime, QLineEdit *hourBox, QLineEdit *minuteBox)
        : runtime_(runtime), hourBox_(hourBox), minuteBox_(minuteBox) {}

    // "定时": arms the alarm with the two boxes, each written with at least two digits. Minutes
    // that came before it was armed never ring.
    void set();
    // "停止": disarms it. Its text, "**", is no HH:MM any clock shows, so nothing matches.
    void stop();
    // After every clock tick: while the armed minute lasts, a reminder box and, once it has
    // closed, one beep. Closing it with OK lets the next tick remind again; Cancel silences that
    // minute, and the alarm rings again at the same minute tomorrow. A minute that came since
    // the last check rings once, late (see kLateRingMinutes); a minute the clock leapt over
    // came at the leap, and rings only if it lies within the hour before where the clock landed
    // (a day skipped whole by moving the date line does not ring its morning at midnight). The
    // reminder stands on its own, so minimising the window cannot hide it. True when it reminded.
    bool check();

    const QString &armedHour() const { return armedHour_; }
    const QString &armedMinute() const { return armedMinute_; }

private:
    // One minute of the clock, in minutes since the start of 1970: as the wall clock counts them
    // (one more for each minute it shows, whatever it did in between) and the instant the
    // minute began (UTC).
    struct Minute {
        qint64 wall;
        qint64 instant;
        // How far the wall clock stood ahead of UTC, in minutes.
        qint64 offset() const { return wall - instant; }
    };
    static Minute minuteOf(const ClockReading &reading);
    bool isArmed(qint64 wallMinute) const;
    // The instant of the latest armed minute that came after the `previous` check and before
    // the present minute, or was leapt over into it, within the late hour.
    std::optional<qint64> cameSince(const Minute &previous, const Minute &now) const;
    // True when the armed minute that came at `instant` must not ring.
    bool silenced(qint64 instant) const;
    void remind(qint64 instant);

    Runtime &runtime_;
    QLineEdit *hourBox_;
    QLineEdit *minuteBox_;
    QString armedHour_;
    QString armedMinute_;
    // The clock keeps ticking behind an open reminder, but one reminder at a time is enough.
    bool reminderOpen_ = false;
    // The minute of the last reading the alarm decided on.
    std::optional<Minute> checked_;
    // The instant of the minute the last reminder was for.
    std::optional<qint64> rang_;
    // The instant of the minute whose reminders were cancelled.
    std::optional<qint64> quiet_;
};

} // namespace morvanta
