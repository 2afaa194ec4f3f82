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

    QStringList environment() const {
        return fakeTime({"FAKETIME_TIMESTAMP_FILE=" + file_, "FAKETIME_NO_CACHE=1"});
    }
    // Makes the program's time of day `time` now, or at most a second earlier, `days` after today.
    void shiftTo(QTime time, int days = 0) {
        const QDateTime real = QDateTime::currentDateTime();
        const qint64 ms = real.msecsTo(QDateTime(real.date().addDays(days), time));
        shiftSeconds_ = ms / 1000;
        if (ms < 0)
            --shiftSeconds_; // round towards the earlier second
        QSaveFile out(file_);
        out.open(QIODevice::WriteOnly);
        out.write(
            QStringLiteral("%1%2\n").arg(shiftSeconds_ < 0 ? "" : "+").arg(shiftSeconds_).toUtf8());
        out.commit();
    }
    QTime now() const { return QDateTime::currentDateTime().addSecs(shiftSeconds_).time(); }

private:
    QTemporaryDir dir_;
    QString file_;
    qint64 shiftSeconds_ = 0;
};

} // namespace morvanta::e2e
