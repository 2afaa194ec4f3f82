#pragma once

#include "fakeruntime.h"
#include "window/mainwindow.h"
#include "window/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace morvanta::testing {

// The window after its load handler, on the runtime's test double, with the welcome box
// already out of the record. Ticks and clicks go through the same routes as the real ones.
struct StartedWindow {
    FakeRuntime runtime;
    MainWindow form{runtime};

    StartedWindow() {
        form.load();
        runtime.boxes.clear();
        runtime.events.clear();
    }
    const WindowControls &controls() const { return form.controls(); }

    void starTicks(int n) {
        for (int i = 0; i < n; ++i)
            controls().starTimer->tickNow();
    }
    void clockTick() { controls().clockTimer->tickNow(); }
    void dateTick() { controls().colourTimer->tickNow(); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void setAlarm(const QString &hour, const QString &minute) {
        controls().alarmHourBox->setText(hour);
        controls().alarmMinuteBox->setText(minute);
        click(controls().armButton);
    }
    // The reminder boxes that one clock tick at this time opens.
    int remindersAt(const QString &time) {
        runtime.setTime(time);
        const int before = int(runtime.boxes.size());
        clockTick();
        return int(runtime.boxes.size()) - before;
    }
};

} // namespace morvanta::testing
