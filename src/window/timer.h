#pragma once

#include <QObject>
#include <QTimer>

namespace morvanta {

// The shortest interval a timer really ticks at. A classic desktop timer delivers at most about
// one tick per 16 ms, and an interval of 1 ms means "as often as you can". Qt would honour 1 ms
// to the letter: about a thousand ticks a second, which turns the date row's colour cycle into
// an 18 Hz strobe and costs a quarter of a core. At 16 ms the cycle takes 0.8 s.
constexpr int kTimerGranularityMs = 16;

// A tick source that starts stopped and honours its interval down to that granularity.
//
// Qt never fires a timer again while its own timeout is still being handled, so a modal box
// opened in a tick handler would stop that timer until the box closed. While a handler runs, a
// spare timer stands by: should the handler still be running an interval later (a box is open
// in it), the spare keeps the ticks coming, nested, and the handler decides what they do.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(int designIntervalMs, QObject *parent);

    int designInterval() const { return designInterval_; }
    int interval() const { return timer_.interval(); }
    bool isActive() const { return timer_.isActive(); }
    void start() { timer_.start(); }
    void stop();

    // Delivers one tick now, as if the interval had run out.
    void tickNow() { emit ticked(); }

signals:
    void ticked();

private:
    void tick();

    int designInterval_;
    QTimer timer_;
    QTimer spare_;
    bool inTick_ = false;
};

} // namespace morvanta
