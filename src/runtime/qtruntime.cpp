#include "qtruntime.h"

#include "messagebox.h"
#include "unansweredboxnotice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QWindow>
#include <chrono>

namespace morvanta {

BoxAnswer QtRuntime::messageBox(const QString &prompt, BoxStyles style, const QString &title) {
    // On the window while it is on screen; a box for a minimised window, or one on another
    // workspace, would stay out of sight with it. A box of the window goes out of sight with it
    // too when the window is minimised later, so one that must not is nobody's, and on top.
    const bool onItsOwn = style.testFlag(BoxStyle::OnItsOwn);
    QWidget *parent =
        !onItsOwn && window_ && window_->windowHandle() && window_->windowHandle()->isExposed()
            ? window_.data()
            : nullptr;
    const auto box = makeMessageBox(prompt, style, title, parent);
    if (!onItsOwn) {
        box->exec();
        return answerFor(*box);
    }
    // Modal as exec() makes it, first: a change of modality resets a message box's window flags.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Where that hint is not kept, the desktop's notifications stand in for it, and may bring the
    // box forward by showing it afresh: so it is waited on until answered, not until hidden.
    UnansweredBoxNotice::watch(box.get());
    QEventLoop answered;
    QObject::connect(box.get(), &QDialog::finished, &answered, &QEventLoop::quit);
    box->show();
    answered.exec(QEventLoop::DialogExec);
    return answerFor(*box);
}

ClockReading QtRuntime::readClock() {
    // Turning the system clock into local time looks the time zone up (a file check each time);
    // the clock is read a few hundred times a second, so that is done once a second.
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = msecs / 1000;
    if (second != localSecond_) {
        localSecond_ = second;
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
        secondStart_ = {local.date(), local.time(), local.offsetFromUtc()};
    }
    return {secondStart_.date, secondStart_.time.addMSecs(int(msecs - second * 1000)),
            secondStart_.utcOffsetSecs};
}

int QtRuntime::utcOffsetSecsAt(qint64 msecsSinceEpoch) {
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).offsetFromUtc();
}

qint64 QtRuntime::steadyMsecs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QLocale QtRuntime::locale() const {
    return QLocale::system();
}

void QtRuntime::beep() {
    bell_.ring();
}

void QtRuntime::end() {
    QCoreApplication::exit(0);
}

} // namespace morvanta
