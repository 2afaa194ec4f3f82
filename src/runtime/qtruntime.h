#pragma once

#include "bell.h"
#include "runtime.h"

#include <QPointer>
#include <QWidget>

namespace morvanta {

// The runtime on Qt and the system: message boxes, the system clock, the user's locale, the
// desktop's bell and the event loop's end.
class QtRuntime final : public Runtime {
public:
    // Boxes are centred on, and modal to, this window while it is on screen.
    void setWindow(QWidget *window) { window_ = window; }

    BoxAnswer messageBox(const QString &prompt, BoxStyles style, const QString &title) override;
    ClockReading readClock() override;
    int utcOffsetSecsAt(qint64 msecsSinceEpoch) override;
    qint64 steadyMsecs() override;
    QLocale locale() const override;
    void beep() override;
    void end() override;

private:
    QPointer<QWidget> window_;
    // The local date and time at the start of the second the clock was last read in.
    qint64 localSecond_ = -1;
    ClockReading secondStart_;
    Bell bell_;
};

} // namespace morvanta
