#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace morvanta {

class Runtime;

// A daily alarm by hour and minute, held as text and compared as text with the clock's HH:MM.
class Alarm {
public:
    // How long after the start of its minute an alarm that no check fell in (the machine asleep,
    // the program stopped, the clock set forward over it) still rings, once, when the clock is
    // next read. The reminder says the time has come: within the hour that is still news the user
    // can act on; later it would be a box about a time long gone, perhaps in the night.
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
    // the clock passed over since the last check rings once, late (see kLateRingMinutes). The
    // reminder stands on its own, so minimising the window cannot hide it. True when it reminded.
    bool check();

    const QString &alarmh() const { return alarmh_; }
    const QString &alarmm() const { return alarmm_; }

private:
    // The minute of the clock that should ring at a reading in `minute`, the last check having
    // been in `previous` (minutes counted on the wall clock).
    std::optional<qint64> dueMinute(qint64 minute, qint64 previous) const;
    void remind(qint64 minute);

    Runtime &runtime_;
    QLineEdit *hourBox_;
    QLineEdit *minuteBox_;
    QString alarmh_;
    QString alarmm_;
    // The clock keeps ticking behind an open reminder, but one reminder at a time is enough.
    bool reminderOpen_ = false;
    // The minute of the last reading the alarm decided on.
    std::optional<qint64> checkedMinute_;
    // The minute whose reminders were cancelled, while the clock stays in it.
    std::optional<qint64> quietMinute_;
};

} // namespace morvanta
