// One frame of the real window, for comparing two builds pixel for pixel (bench/compare-frames).
// The window runs on the X display with the runtime's test double at a fixed date and time; the
// date, clock and star timers are made to tick a given number of times, the window painting
// each tick, then it is grabbed as the screen shows it.
//   frame OUTPUT.png DATE_TICKS STAR_TICKS [stroke]
// With `stroke`, halfway through the date ticks a stroke is drawn across the time box's top-left
// corner, partly under the box.
//   frame --compare A.png B.png      prints how many pixels differ; status 1 when any do
// The same source builds against older revisions, so it reaches the timers by their names.
#if __has_include("app/application.h")
#include "app/application.h"
#else
#include "window/application.h"
#endif
#include "support/fakeruntime.h"
#if __has_include("window/mainwindow.h")
#include "window/mainwindow.h"
#else
#include "window/form1.h"
namespace morvanta {
using MainWindow = Form1;
}
#endif

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace {

int compare(const QString &a, const QString &b) {
    const QImage first(a), second(b);
    if (first.size() != second.size()) {
        std::printf("sizes differ\n");
        return 1;
    }
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    }
    std::printf("%d pixels differ\n", differing);
    return differing ? 1 : 0;
}

// A stroke from outside the time box's top-left corner to inside it, pressed on the surface.
void strokeAcrossTheTimeBox(morvanta::MainWindow &form) {
    auto *box = form.findChild<QWidget *>(QStringLiteral("Text5"));
    QWidget *surface = form.centralWidget();
    const QPoint corner = box->geometry().topLeft();
    QTest::mousePress(surface, Qt::LeftButton, {}, corner - QPoint(6, 6));
    for (int step = -5; step <= 4; ++step)
        QTest::mouseMove(surface, corner + QPoint(step, step));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, corner + QPoint(4, 4));
}

// Each tick painted, as the running window paints each frame.
void tick(morvanta::MainWindow &form, const char *timer, int times) {
    QObject *source = form.findChild<QObject *>(QLatin1String(timer));
    for (int i = 0; i < times; ++i) {
        QMetaObject::invokeMethod(source, "ticked");
        form.repaint();
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc == 4 && QByteArray(argv[1]) == "--compare")
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const bool stroke = argc == 5 && QByteArray(argv[4]) == "stroke";
    if (argc != 4 && !stroke) {
        std::fprintf(stderr, "usage: frame OUTPUT.png DATE_TICKS STAR_TICKS [stroke]\n");
        return 2;
    }
    morvanta::choosePlatformDefaults();
    QApplication app(argc, argv);
    morvanta::prepareApplication(app);
    morvanta::testing::FakeRuntime runtime;
    runtime.now = QDateTime(QDate(2004, 12, 16), QTime(9, 30, 15));
    morvanta::MainWindow form(runtime);
    form.load();
    form.show();
    form.resize(1024, 744 + form.menuBar()->height());
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const int dateTicks = QByteArray(argv[2]).toInt();
    tick(form, "Timer3", stroke ? dateTicks / 2 : dateTicks);
    if (stroke) {
        strokeAcrossTheTimeBox(form);
        tick(form, "Timer3", dateTicks - dateTicks / 2);
    }
    tick(form, "Timer2", 1);
    tick(form, "Timer1(0)", QByteArray(argv[3]).toInt());

    // Grabbed once the screen has settled: two grabs in a row alike.
    QImage last, now;
    QDeadlineTimer deadline(10000);
    do {
        last = now;
        QTest::qWait(50);
        now = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
    } while (now != last && !deadline.hasExpired());
    return now.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
