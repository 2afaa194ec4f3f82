#pragma once

#include "fakeruntime.h"
#include "runtime/timer.h"
#include "window/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace morvanta::testing {

// The window after its load handler, on the runtime's test double, with the welcome box
// already out of the record. Ticks and clicks go through the same routes as the real ones.
struct StartedWindow {
    FakeRuntime runtime;
    Form1 form{runtime};

    StartedWindow() {
        form.load();
        runtime.boxes.clear();
        runtime.events.clear();
    }
    const Form1Controls &controls() const { return form.controls(); }

    void starTicks(int n) {
        for (int i = 0; i < n; ++i)
            controls().timer1->tickNow();
    }
    void clockTick() { controls().timer2->tickNow(); }
    void dateTick() { controls().timer3->tickNow(); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void setAlarm(const QString &hour, const QString &minute) {
        controls().text6->setText(hour);
        controls().text7->setText(minute);
        click(controls().command2);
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
