#pragma once

#include "xdriver.h"

#include <QDateTime>
#include <QSaveFile>
#include <QTemporaryDir>

namespace morvanta::e2e {

// The program's wall clock: the real one shifted by a whole number of seconds that the test can
// change while the program runs (libfaketime reads the shift from a file at every reading).
class ShiftedClock {
public:
    ShiftedClock() : file_(dir_.filePath("faketime")) { shiftTo(QTime(7, 29, 0)); }
    // Starting at an instant of the test's choosing (the program may read it in another zone).
    explicit ShiftedClock(const QDateTime &start) : file_(dir_.filePath("faketime")) {
        shiftToInstant(start);
    }

    QStringList environment() const {
        return fakeTime({"FAKETIME_TIMESTAMP_FILE=" + file_, "FAKETIME_NO_CACHE=1"});
    }
    // Makes the program's time of day `time` now, or at most a second earlier, `days` after today
    // (in the test's own time zone).
    void shiftTo(QTime time, int days = 0) {
        shiftToInstant(QDateTime(QDate::currentDate().addDays(days), time));
    }
    // Makes the program's clock read this instant now, or at most a second earlier.
    void shiftToInstant(const QDateTime &when) {
        const qint64 ms = QDateTime::currentDateTimeUtc().msecsTo(when);
        shiftSeconds_ = ms / 1000;
        if (ms < 0)
            --shiftSeconds_; // round towards the earlier second
        QSaveFile out(file_);
        out.open(QIODevice::WriteOnly);
        out.write(
            QStringLiteral("%1%2\n").arg(shiftSeconds_ < 0 ? "" : "+").arg(shiftSeconds_).toUtf8());
        out.commit();
    }
    QDateTime nowInstant() const { return QDateTime::currentDateTimeUtc().addSecs(shiftSeconds_); }
    QTime now() const { return nowInstant().toLocalTime().time(); }

private:
    QTemporaryDir dir_;
    QString file_;
    qint64 shiftSeconds_ = 0;
};

} // namespace morvanta::e2e
