#include "runtime/qtruntime.h"

#include <QTest>
#include <QTimeZone>

using namespace morvanta;

// The real runtime on a system clock that libfaketime starts at 07:05:09 on 16 December 2004
// in the local time zone (set by the test's environment, once UTC and once Asia/Shanghai): what
// the program reads is the local wall clock, as written, and how far it stands from UTC.
class RealClockTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheLocalWallClock();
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

QTEST_APPLESS_MAIN(RealClockTest)
#include "test_realclock.moc"
