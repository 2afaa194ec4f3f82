#pragma once

#include "bell.h"
#include "runtime.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <memory>

class QMessageBox;

namespace morvanta {

// A message box set up for a style: 48 gives the warning icon with OK, 1 gives OK and Cancel
// without an icon. Kept apart from showing it so that the set-up can be checked on its own.
std::unique_ptr<QMessageBox> makeMessageBox(const QString &prompt, int style, const QString &title,
                                            QWidget *parent);
// The size a window manager commonly writes titles in (the application's face, at least 11
// points), and the width a box needs so that its title shows whole, in bold, next to the frame's
// icon and buttons.
QFont commonTitleFont();
int widthToShowTitle(const QString &title);
// The answer for the button that closed a box (Escape or the frame's close button is Cancel
// where there is one).
int answerFor(const QMessageBox &box);

class QtRuntime final : public Runtime {
public:
    // Boxes are centred on, and modal to, this window while it is on screen.
    void setWindow(QWidget *window) { window_ = window; }

    int rtcMsgBox(const QString &prompt, int style, const QString &title) override;
    QString rtcGetTimeBstr() override;
    QDate rtcGetDateVar() override;
    int msecsToNextMinute() override;
    QLocale locale() const override;
    void rtcBeep() override;
    void end() override;

private:
    const QDateTime &localNow();

    QPointer<QWidget> window_;
    qint64 localSecond_ = -1;
    QDateTime localNow_;
    QString timeText_;
    Bell bell_;
};

} // namespace morvanta
