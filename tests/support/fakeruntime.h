#pragma once

#include "runtime/runtime.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimeZone>
#include <functional>

namespace morvanta::testing {

// The test double of the runtime: a clock the test sets, boxes that answer from a script at
// once, and a record of every box, beep and end in the order they happened.
class FakeRuntime final : public Runtime {
public:
    struct Box {
        QString prompt;
        BoxStyles style;
        QString title;
    };

    // The wall clock, and a steady clock in milliseconds that only the advance helpers move. The
    // wall clock is in the zone `now` carries (see inZone); the steady clock starts where no
    // duration would, so that counting from its start cannot pass for counting from an event.
    QDateTime now = QDateTime(QDate(2004, 12, 16), QTime(9, 0, 0), Qt::UTC);
    qint64 steady = 86'400'000;
    QLocale userLocale = QLocale(QLocale::Chinese, QLocale::China);
    // The next readings of the wall clock, of whatever kind (the time text, today's date, both),
    // in order, before `now` serves again.
    QList<QDateTime> upcomingReadings;
    // Answers for the next boxes, in order; an empty script answers OK.
    QList<BoxAnswer> answers;
    // Runs while a box is open, as the nested event loop of a modal box would.
    std::function<void(const Box &)> whileBoxOpen;

    QList<Box> boxes;
    int beeps = 0;
    bool ended = false;
    // "box:<title>", "closed:<title>", "beep" and "end", in order.
    QStringList events;

    void setTime(const QString &hhmmss) { now.setTime(QTime::fromString(hhmmss, "HH:mm:ss")); }
    // The wall clock of another time zone from now on, at the same instant: the user travelled, or
    // the machine was told where it is.
    void inZone(const QByteArray &ianaId) { now = now.toTimeZone(QTimeZone(ianaId)); }
    // Time passing: both clocks move.
    void advanceSeconds(int seconds) { advanceMsecs(1000 * qint64(seconds)); }
    void advanceMsecs(qint64 msecs) {
        now = now.addMSecs(msecs);
        steady += msecs;
    }

    BoxAnswer messageBox(const QString &prompt, BoxStyles style, const QString &title) override {
        boxes.append({prompt, style, title});
        events.append("box:" + title);
        if (whileBoxOpen)
            whileBoxOpen(boxes.last());
        events.append("closed:" + title);
        return answers.isEmpty() ? BoxAnswer::Ok : answers.takeFirst();
    }
    ClockReading readClock() override {
        const QDateTime reading = upcomingReadings.isEmpty() ? now : upcomingReadings.takeFirst();
        return {reading.date(), reading.time(), reading.offsetFromUtc()};
    }
    int utcOffsetSecsAt(qint64 msecsSinceEpoch) override {
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, now.timeZone()).offsetFromUtc();
    }
    qint64 steadyMsecs() override { return steady; }
    QLocale locale() const override { return userLocale; }
    void beep() override {
        ++beeps;
        events.append("beep");
    }
    void end() override {
        ended = true;
        events.append("end");
    }
};

} // namespace morvanta::testing
