#pragma once

#include "runtime/runtime.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>

namespace morvanta::testing {

// The test double of the runtime: a clock the test sets, boxes that answer from a script at
// once, and a record of every box, beep and end in the order they happened.
class FakeRuntime final : public Runtime {
public:
    struct Box {
        QString prompt;
        int style;
        QString title;
    };

    QDateTime now = QDateTime(QDate(2004, 12, 16), QTime(9, 0, 0));
    QLocale userLocale = QLocale(QLocale::Chinese, QLocale::China);
    // Dates for the next readings of today's date, in order, before `now` serves again.
    QList<QDate> upcomingDates;
    // Times (HH:MM:SS) for the next readings of the clock, in order, before `now` serves again.
    QStringList upcomingTimes;
    // Answers for the next boxes, in order; an empty script answers OK.
    QList<int> answers;
    // Runs while a box is open, as the nested event loop of a modal box would.
    std::function<void(const Box &)> whileBoxOpen;

    QList<Box> boxes;
    int beeps = 0;
    bool ended = false;
    // "box:<title>", "closed:<title>", "beep" and "end", in order.
    QStringList events;

    void setTime(const QString &hhmmss) { now.setTime(QTime::fromString(hhmmss, "HH:mm:ss")); }
    void advanceSeconds(int seconds) { now = now.addSecs(seconds); }

    int rtcMsgBox(const QString &prompt, int style, const QString &title) override {
        boxes.append({prompt, style, title});
        events.append("box:" + title);
        if (whileBoxOpen)
            whileBoxOpen(boxes.last());
        events.append("closed:" + title);
        return answers.isEmpty() ? kAnswerOk : answers.takeFirst();
    }
    QString rtcGetTimeBstr() override {
        return upcomingTimes.isEmpty() ? now.time().toString("HH:mm:ss")
                                       : upcomingTimes.takeFirst();
    }
    QDate rtcGetDateVar() override {
        return upcomingDates.isEmpty() ? now.date() : upcomingDates.takeFirst();
    }
    int msecsToNextMinute() override {
        const QTime time = now.time();
        return 60000 - (time.second() * 1000 + time.msec());
    }
    QLocale locale() const override { return userLocale; }
    void rtcBeep() override {
        ++beeps;
        events.append("beep");
    }
    void end() override {
        ended = true;
        events.append("end");
    }
};

} // namespace morvanta::testing
