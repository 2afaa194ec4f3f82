#pragma once

#include <QObject>
#include <QTimer>
#include <QVector>

class QWindow;

namespace morvanta {

class Alarm;
class Clock;
class Runtime;
class Timer;

// What runs while the window is exposed and what rests while it is not. Exposed, the display's
// timers tick; minimised, on another workspace or hidden, they rest and only the alarm is
// watched: checked at the start of each minute (and at least every second, so that a change of
// the clock is noticed), and within a frame after each reminder closes, as on screen. The moment
// the window is exposed again its clock catches up on the colour steps it missed.
class ExposureRunner : public QObject {
    Q_OBJECT
public:
    // `colourStepMs`: how often the display's timers step the colours.
    ExposureRunner(Runtime &runtime, Clock &clock, Alarm &alarm, QVector<Timer *> displayTimers,
                   int colourStepMs, QObject *parent);

    // Follows the window's platform window from now on: whether it is exposed.
    void follow(QWindow *window);
    // The timers run from here on, as the exposure says, until stop().
    void start();
    void stop();
    bool isExposed() const { return exposed_; }
    const QTimer &alarmWatch() const { return alarmWatch_; }

signals:
    // The window was exposed or stopped being so; once exposed its display is already current,
    // and no tick has run since.
    void exposedChanged(bool exposed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setExposed(bool exposed);
    void runForExposure();
    void watchAlarm();

    Runtime &runtime_;
    Clock &clock_;
    Alarm &alarm_;
    QVector<Timer *> displayTimers_;
    int colourStepMs_;
    bool running_ = false;
    bool stopped_ = false;
    bool exposed_ = false;
    // When the window stopped being exposed, on the runtime's steady clock.
    qint64 unexposedSince_ = 0;
    QTimer alarmWatch_;
};

} // namespace morvanta
