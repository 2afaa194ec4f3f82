#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace morvanta {

class Runtime;
struct ClockReading;

// A daily alarm by hour and minute, held as text and compared as text with the clock's HH:MM.
class Alarm {
public:
    // How long after the start of its minute an alarm that no check fell in (the machine asleep,
    // the program stopped, the clock set forward over it) still rings, once, when the clock is
    // next read. The reminder says the time has come: within the hour that is still news the user
    // can act on; later it would be a box about a time long gone, perhaps in the night. Counted
    // in time that passed, not on the wall clock: the hour that summer time leaps over passed
    // the moment it was leapt, and rings then.
    static constexpr int kLateRingMinutes = 60;

    Alarm(Runtime &runtime, QLineEdit *hourBox, QLineEdit *minuteBox)
        : runtime_(runtime), hourBox_(hourBox), minuteBox_(minuteBox) {}

    // "定时": arms the alarm with the two boxes, each written with at least two digits. Minutes
    // that passed before it was armed never ring.
    void set();
    // "停止": disarms it.
    void stop();
    // After every clock tick: while the armed minute lasts, a reminder box and, once it has
    // closed, one beep. Closing it with OK lets the next tick remind again; Cancel silences the
    // rest of this minute, and the alarm rings again at the same minute tomorrow. A minute that
    // the clock passed over since the last check rings once, late (see kLateRingMinutes); a
    // minute the clock shows twice because summer time ended rings the first time only. The
    // reminder stands on its own, so minimising the window cannot hide it. True when it reminded.
    bool check();

    const QString &alarmh() const { return alarmh_; }
    const QString &alarmm() const { return alarmm_; }

private:
    // A minute as the wall clock counts it and as UTC does: the two move apart when summer time
    // starts or ends, or the time zone changes.
    struct Minute {
        qint64 wall;
        qint64 utc;
        // How far the wall clock stood ahead of UTC, in minutes.
        qint64 offset() const { return wall - utc; }
    };
    static Minute minuteOf(const ClockReading &reading);
    // The wall minute that should ring at a reading in `minute`, the last check having been in
    // `previous`.
    std::optional<qint64> dueMinute(const Minute &minute, const Minute &previous) const;
    // True when `wallMinute` rang already today at another instant than it stands for now.
    bool rangInAnotherOffset(qint64 wallMinute, const Minute &now) const;
    void remind(qint64 minute);

    Runtime &runtime_;
    QLineEdit *hourBox_;
    QLineEdit *minuteBox_;
    QString alarmh_;
    QString alarmm_;
    // The clock keeps ticking behind an open reminder, but one reminder at a time is enough.
    bool reminderOpen_ = false;
    // The minute of the last reading the alarm decided on.
    std::optional<Minute> checked_;
    // The minute the last reminder was for.
    std::optional<Minute> rang_;
    // The minute whose reminders were cancelled, while the clock stays in it.
    std::optional<qint64> quietMinute_;
};

} // namespace morvanta
