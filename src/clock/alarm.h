#pragma once

#include <QDate>
#include <QString>

class QLineEdit;

namespace morvanta {

class Runtime;

// A daily alarm by hour and minute, held as text and compared as text with the clock's HH:MM.
class Alarm {
public:
    Alarm(Runtime &runtime, QLineEdit *hourBox, QLineEdit *minuteBox)
        : runtime_(runtime), hourBox_(hourBox), minuteBox_(minuteBox) {}

    // "定时": arms the alarm with the two boxes, each written with at least two digits.
    void set();
    // "停止": disarms it.
    void stop();
    // After every clock tick: while the armed minute lasts, a reminder box and, once it has
    // closed, one beep. Closing it with OK lets the next tick remind again; Cancel silences the
    // rest of this minute, and the alarm rings again at the same minute tomorrow. The reminder
    // stands on its own, so minimising the window cannot hide it. True when it reminded.
    bool check();

    const QString &alarmh() const { return alarmh_; }
    const QString &alarmm() const { return alarmm_; }

private:
    Runtime &runtime_;
    QLineEdit *hourBox_;
    QLineEdit *minuteBox_;
    QString alarmh_;
    QString alarmm_;
    // The clock keeps ticking behind an open reminder, but one reminder at a time is enough.
    bool reminderOpen_ = false;
    // The day and HH:MM whose reminders were cancelled.
    QDate silencedDay_;
    QString silencedMinute_;
};

} // namespace morvanta
