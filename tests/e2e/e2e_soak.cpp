// A day in a minute: the wall clock runs 1440 times fast (timers keep real time) while an alarm
// is armed. MORVANTA_SOAK_HOURS sets how many simulated hours run (2 unless told).
#include "xdriver.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

using namespace morvanta::e2e;

namespace {

constexpr int kSpeed = 1440;

// What the animations did in one stretch of real time, as seen in pictures grabbed as often as
// the machine allows.
struct Pace {
    int pictures = 0;
    // Pictures whose lit star groups differ from those of the picture before; a picture with no
    // group lit (caught between two) neither counts nor is counted against.
    int starSteps = 0;
    // Pictures whose background colour differs from that of the picture before.
    int colourChanges = 0;
    int lastGroups = 0;
    QRgb lastColour = 0;

    void see(int groups, QRgb colour) {
        if (lastGroups && groups && groups != lastGroups)
            ++starSteps;
        if (pictures++ && colour != lastColour)
            ++colourChanges;
        lastGroups = groups;
        lastColour = colour;
    }
    // The share of pictures that caught the background at a new colour.
    double changingShare() const { return pictures > 1 ? colourChanges / (pictures - 1.0) : 0; }
};

} // namespace

class SoakInRealWindow : public QObject {
    Q_OBJECT
private slots:
    void aDayWithAnAlarm();
};

void SoakInRealWindow::aDayWithAnAlarm() {
    const int hours = qEnvironmentVariableIsSet("MORVANTA_SOAK_HOURS")
                          ? qEnvironmentVariableIntValue("MORVANTA_SOAK_HOURS")
                          : 2;
    QElapsedTimer real;
    real.start();
    Program program(fakeTime({"FAKETIME=@2026-12-12 00:00:00 x1440"}));
    // The program's clock, in simulated minutes since its midnight (it starts a moment after us).
    const auto simulatedMinutes = [&] { return real.elapsed() * kSpeed / 60000; };
    const WId window = program.passWelcome();
    QVERIFY(window);
    program.enlarge();
    const int surfaceTop = program.onSurface({0, 0}).y();

    // Arm the alarm for the middle of the run, between the two stretches whose pace is measured:
    // there the test only grabs pictures, as often as it can.
    const qint64 armed = simulatedMinutes() + hours * 60 / 2;
    program.replaceText(kHourBox, QString::number(armed / 60 % 24));
    program.replaceText(kMinuteBox, QString::number(armed % 60));
    clickAt(window, program.onSurface(kSetButton));
    QVERIFY2(simulatedMinutes() < armed, "setting the alarm took longer than half the run");

    const qint64 start = real.elapsed();
    const qint64 hourMs = 3600 * 1000 / kSpeed;
    const qint64 end = start + hours * hourMs;
    const qint64 paceMs = std::min<qint64>(1500, hours * hourMs / 3);
    Pace first, last;
    qint64 firstHourRss = -1;
    QSet<WId> reminders;
    while (real.elapsed() < end) {
        const qint64 now = real.elapsed();
        QVERIFY2(program.process().state() == QProcess::Running, "the program ended");
        Pace *pace = now < start + paceMs ? &first : now >= end - paceMs ? &last : nullptr;
        if (pace) {
            const QImage picture = grab(window);
            pace->see(litStarGroups(picture, surfaceTop),
                      picture.pixel(program.onSurface(kDateLabel)));
        } else {
            const QList<WId> open = visibleWindows(kReminderTitle);
            QVERIFY2(open.size() <= 1, "two reminder boxes at once");
            if (!open.isEmpty()) {
                reminders.insert(open.first());
                pressKey(open.first(), "Return");
                continue;
            }
            if (firstHourRss < 0 && now >= start + hourMs)
                firstHourRss = residentKilobytes(program.process().processId());
        }
        QTest::qWait(10);
    }
    const qint64 lastHourRss = residentKilobytes(program.process().processId());

    qInfo("%d simulated hours in %.1f s; reminders: %lld", hours, (real.elapsed() - start) / 1000.0,
          qint64(reminders.size()));
    qInfo("resident memory: %lld kB after the first hour, %lld kB at the end (%+lld kB)",
          firstHourRss, lastHourRss, lastHourRss - firstHourRss);
    qInfo("pace over %.1f s: star steps %d then %d; background changed in %d of %d pictures, then "
          "in %d of %d",
          paceMs / 1000.0, first.starSteps, last.starSteps, first.colourChanges, first.pictures - 1,
          last.colourChanges, last.pictures - 1);

    QCOMPARE(reminders.size(), 1);
    QVERIFY(firstHourRss > 0);
    QVERIFY2(lastHourRss - firstHourRss <= 1024, "resident memory grew by more than 1 MB");
    // The stars step every 400 ms and the colours every 16 ms, at the start as at the end. The
    // steps are counted from pictures grabbed as often as the machine allows, so on a busy
    // machine one may be missed or a picture caught between two groups: the bounds leave room
    // for that, not for stars that stop, race or slow down over the day.
    const double expectedSteps = paceMs / 400.0;
    const auto steady = [&](int steps) {
        return steps >= expectedSteps / 2 && steps <= expectedSteps * 1.5 + 1;
    };
    QVERIFY2(steady(first.starSteps), qPrintable(QString::number(first.starSteps)));
    QVERIFY2(steady(last.starSteps), qPrintable(QString::number(last.starSteps)));
    QVERIFY(last.starSteps * 2 >= first.starSteps);
    // The background steps every frame, more often than pictures can be grabbed: most pictures
    // show a new colour, however few a busy machine allows.
    QVERIFY(first.pictures >= 3);
    QVERIFY(first.changingShare() >= 0.5);
    QVERIFY(last.changingShare() * 2 >= first.changingShare());

    pressKey(window, "alt+F4");
    QVERIFY(program.endedCleanly());
}

QTEST_MAIN(SoakInRealWindow)
#include "e2e_soak.moc"
