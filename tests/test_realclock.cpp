#include "runtime/qtruntime.h"

#include <QTest>
#include <QTimeZone>

using namespace morvanta;

// The real runtime on a system clock that libfaketime starts at 07:05:09 on 16 December 2004
// in the local time zone (set by the test's environment, once UTC and once Asia/Shanghai): what
// the program reads is the local wall clock, as written, and how far it stands from UTC; and, run
// once more in Europe/Berlin, how far it stood at other instants, on either side of summer time.
class RealClockTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheLocalWallClock();
    void offsetsAtOtherInstantsFollowTheZone();
};

void RealClockTest::readsTheLocalWallClock() {
    QtRuntime runtime;
    const ClockReading reading = runtime.readClock();
    QCOMPARE(reading.date, QDate(2004, 12, 16));
    QCOMPARE(reading.time.hour(), 7);
    QCOMPARE(reading.time.minute(), 5);
    // The clock runs on from 07:05:09; a slow start may have taken a second or two.
    const QString text = runtime.timeText();
    QVERIFY2(text >= QStringLiteral("07:05:09") && text < QStringLiteral("07:05:20"),
             qPrintable(text));
    QCOMPARE(runtime.today(), QDate(2004, 12, 16));
    QCOMPARE(reading.utcOffsetSecs,
             QTimeZone::systemTimeZone().offsetFromUtc(QDateTime(reading.date, reading.time)));
}

void RealClockTest::offsetsAtOtherInstantsFollowTheZone() {
    QtRuntime runtime;
    const QTimeZone zone(qgetenv("TZ"));
    QVERIFY(zone.isValid());
    const QDate spring(2025, 3, 30), autumn(2025, 10, 26);
    for (const QDateTime &instant :
         {QDateTime(spring, QTime(0, 59), Qt::UTC), QDateTime(spring, QTime(1, 0), Qt::UTC),
          QDateTime(autumn, QTime(0, 59), Qt::UTC), QDateTime(autumn, QTime(1, 0), Qt::UTC),
          QDateTime(QDate(2004, 12, 16), QTime(7, 5), Qt::UTC)}) {
        QCOMPARE(runtime.utcOffsetSecsAt(instant.toMSecsSinceEpoch()), zone.offsetFromUtc(instant));
    }
}

QTEST_APPLESS_MAIN(RealClockTest)
#include "test_realclock.moc"
