#pragma once

#include "bell.h"
#include "runtime.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMessageBox;

namespace morvanta {

// A message box set up for a style. Only a fresh press of a key answers it, never a held key's
// repeats. Kept apart from showing it so that the set-up can be checked on its own.
std::unique_ptr<QMessageBox> makeMessageBox(const QString &prompt, BoxStyles style,
                                            const QString &title, QWidget *parent);
// The size a window manager commonly writes titles in (the application's face, at least 11
// points), and the width a box needs so that its title shows whole, in bold, next to the frame's
// icon and buttons.
QFont commonTitleFont();
int widthToShowTitle(const QString &title);
BoxAnswer answerFor(const QMessageBox &box);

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
    // The local date and time at the start of the second last read.
    qint64 localSecond_ = -1;
    ClockReading secondStart_;
    Bell bell_;
};

} // namespace morvanta
