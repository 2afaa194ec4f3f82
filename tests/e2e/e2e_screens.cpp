// The real window on screens of other scales: at 2× everywhere, and on a desktop of two monitors
// whose scales differ (X11, a scale per monitor). Runs on a screen large enough for both.
#include "xdriver.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <optional>

using namespace morvanta;
using namespace morvanta::e2e;

namespace {

// The pen's colour as the boxes hold it when the program starts: red 0, green 255, blue 255.
const QColor kPenAtStart(0, 255, 255);
const QColor kPink(255, 192, 255);

// The window's menu bar, in logical pixels, from its size at the first showing.
int menuBarAt(WId window, int scale) {
    return geometry(window).height() / scale - kFirstSurface.height();
}

// Two monitors side by side on the one X screen: the left at scale 1, the right at 2 (the
// scales go to the program as QT_SCREEN_SCALE_FACTORS, kTwoMonitors).
bool setUpTwoMonitors() {
    static bool done = false;
    if (done)
        return true;
    for (const QStringList &monitor :
         {QStringList{"--setmonitor", "LEFT", "1280/340x1024/270+0+0", "none"},
          QStringList{"--setmonitor", "RIGHT", "2120/560x1600/420+1280+0", "none"}}) {
        QProcess xrandr;
        xrandr.start(QStringLiteral("xrandr"), monitor);
        if (!xrandr.waitForFinished(kDeadlineMs) || xrandr.exitCode() != 0)
            return false;
    }
    return done = true;
}
const QString kTwoMonitors = QStringLiteral("QT_SCREEN_SCALE_FACTORS=LEFT=1;RIGHT=2");
int scaleAt(const QRect &frame) {
    return frame.center().x() >= 1280 ? 2 : 1;
}

// The program on the two monitors, past its welcome box.
struct OnTwoMonitors {
    std::optional<Program> program;
    WId window = 0;
    int menuBar = 0;
    QSize logical;
    // The scale of the monitor it is on, since it started or last moved.
    int scale = 1;

    // Started with the pointer at `pointer`, so on that monitor.
    bool start(QPoint pointer) {
        xdotool({"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
        program.emplace(QStringList{kTwoMonitors});
        window = program->passWelcome();
        if (!window)
            return false;
        scale = scaleAt(geometry(window));
        menuBar = menuBarAt(window, scale);
        logical = kFirstSurface + QSize(0, menuBar);
        return menuBar > 10 && menuBar < 60;
    }
    // Moved so that its top-left corner is at `to`; true once it is there (give or take its
    // frame) with its size on that monitor. A window manager busy with the window may refuse a
    // move: it is asked again each second until the deadline.
    bool moveTo(QPoint to) {
        QDeadlineTimer deadline(kDeadlineMs);
        QElapsedTimer sinceAsked;
        QRect frame;
        for (;;) {
            frame = geometry(window);
            const bool there = (frame.topLeft() - to).manhattanLength() <= kFrameAllowance;
            if (there && frame.size() == logical * scaleAt(frame))
                break;
            if (deadline.hasExpired())
                return false;
            if (!there && (!sinceAsked.isValid() || sinceAsked.elapsed() >= 1000)) {
                xdotool({"windowmove", QString::number(window), QString::number(to.x()),
                         QString::number(to.y())});
                sinceAsked.start();
            }
            QTest::qWait(20);
        }
        scale = scaleAt(frame);
        return true;
    }
    // How far the window's own top-left corner may lie from where its frame was moved to.
    static constexpr int kFrameAllowance = 80;
    // A point of the surface, in logical pixels, as a device pixel of the window.
    QPoint device(QPoint surface) const { return (surface + QPoint(0, menuBar)) * scale; }
    // A stroke of the pen at start across the open surface, a move to each logical pixel.
    void drawStroke() {
        activate(window);
        moveMouse(window, device({110, 250}));
        mouseButton("mousedown", 1);
        for (int x = 111; x <= 190; ++x)
            moveMouse(window, device({x, 250 + x % 7}));
        mouseButton("mouseup", 1);
    }
    // What the window shows round the stroke, once the stroke's last dot shows.
    QImage strokeShown() const {
        const QRect area(device({100, 230}), QSize(100, 40) * scale);
        const QPoint lastDot = device({190, 250 + 190 % 7});
        QDeadlineTimer deadline(kDeadlineMs);
        QImage shown;
        while ((shown = grab(window)).pixelColor(lastDot) != kPenAtStart && !deadline.hasExpired())
            QTest::qWait(20);
        return shown.copy(area);
    }
};

} // namespace

class Screens : public QObject {
    Q_OBJECT
private slots:
    void atTwiceTheScale();
    void sizeFollowsTheScaleOfEachMonitor();
    void aDrawingStaysSharpOnEveryMonitor();
};

// At 2×: the window at twice its size, a slow stroke sharp and continuous, the time running.
void Screens::atTwiceTheScale() {
    Program program({QStringLiteral("QT_SCALE_FACTOR=2")});
    const WId window = program.passWelcome();
    QVERIFY(window);
    const int menuBar = menuBarAt(window, 2);
    QVERIFY2(menuBar > 10 && menuBar < 60, qPrintable(QString::number(menuBar)));
    QCOMPARE(geometry(window).size(), (kFirstSurface + QSize(0, menuBar)) * 2);

    // A slow stroke, the pointer moved one device pixel at a time (each move on its own, as a
    // slow hand makes them), on the open surface.
    const int row = (menuBar + 250) * 2;
    const int first = 200, last = 320;
    activate(window);
    moveMouse(window, {first, row});
    mouseButton("mousedown", 1);
    for (int x = first + 1; x <= last; ++x)
        moveMouse(window, {x, row});
    mouseButton("mouseup", 1);
    // The pen is 10 wide: 20 device pixels, every column alike, no pixel half inked.
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = grab(window), shown.pixelColor(last - 20, row) == kPenAtStart), kDeadlineMs);
    for (int x = first + 20; x <= last - 20; ++x) {
        int inked = 0;
        for (int y = row - 24; y <= row + 24; ++y) {
            const QColor pixel = shown.pixelColor(x, y);
            QVERIFY2(pixel == kPenAtStart || pixel == kPink,
                     qPrintable(QStringLiteral("a blurred pixel at %1,%2").arg(x).arg(y)));
            inked += pixel == kPenAtStart;
        }
        QVERIFY2(inked == 20, qPrintable(QStringLiteral("column %1: %2 pixels").arg(x).arg(inked)));
    }

    // Enlarged to show the whole field, the time box runs.
    const QSize whole = (layout::fieldInPixels() + QSize(0, menuBar)) * 2;
    xdotool({"windowsize", "--sync", QString::number(window), QString::number(whole.width()),
             QString::number(whole.height())});
    QTRY_COMPARE_WITH_TIMEOUT(geometry(window).size(), whole, kDeadlineMs);
    const QRect timeBox = toPixels(layout::row(&WindowControls::timeBox).rect);
    const QRect onScreen(QPoint(timeBox.x(), timeBox.y() + menuBar) * 2, timeBox.size() * 2);
    const QRect inside = onScreen.adjusted(8, 8, -8, -8);
    QImage before;
    QTRY_VERIFY_WITH_TIMEOUT(differingPixels(before = textMask(grab(window), inside),
                                             QImage(before.size(), QImage::Format_Mono)) > 0,
                             kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(differingPixels(textMask(grab(window), inside), before) > 20,
                             kDeadlineMs);
    pressKey(window, "alt+F4");
    QVERIFY(program.endedCleanly());
}

// Two monitors, the left at 1 and the right at 2: wherever the window shows, first or after a
// move, it is its size in that monitor's logical pixels.
void Screens::sizeFollowsTheScaleOfEachMonitor() {
    QVERIFY(setUpTwoMonitors());
    OnTwoMonitors on;
    // Started with the pointer on the right-hand monitor.
    QVERIFY(on.start({2000, 800}));
    for (const QPoint to : {QPoint(1500, 100), QPoint(100, 100), QPoint(1600, 300)})
        QVERIFY(on.moveTo(to));
    pressKey(on.window, "alt+F4");
    QVERIFY(on.program->endedCleanly());
}

// A drawing made on the 1× monitor, the window then moved to the 2× one, is exactly what the
// same stroke drawn there from the start shows: painted afresh, not pixel-doubled; and back.
void Screens::aDrawingStaysSharpOnEveryMonitor() {
    QVERIFY(setUpTwoMonitors());
    QImage drawnAtTwo;
    {
        OnTwoMonitors there;
        QVERIFY(there.start({2000, 800}));
        QVERIFY(there.moveTo({1500, 100}));
        there.drawStroke();
        drawnAtTwo = there.strokeShown();
        pressKey(there.window, "alt+F4");
        QVERIFY(there.program->endedCleanly());
    }
    OnTwoMonitors moved;
    QVERIFY(moved.start({600, 500}));
    QVERIFY(moved.moveTo({100, 100}));
    QCOMPARE(moved.scale, 1);
    moved.drawStroke();
    const QImage drawnAtOne = moved.strokeShown();
    QVERIFY(moved.moveTo({1500, 100}));
    QImage shown;
    QTRY_VERIFY2_WITH_TIMEOUT(differingPixels(shown = moved.strokeShown(), drawnAtTwo) == 0,
                              qPrintable(QStringLiteral("%1 pixels differ on the 2× monitor")
                                             .arg(differingPixels(shown, drawnAtTwo))),
                              kDeadlineMs);
    QVERIFY(moved.moveTo({100, 100}));
    QTRY_VERIFY2_WITH_TIMEOUT(differingPixels(shown = moved.strokeShown(), drawnAtOne) == 0,
                              qPrintable(QStringLiteral("%1 pixels differ back on the 1× monitor")
                                             .arg(differingPixels(shown, drawnAtOne))),
                              kDeadlineMs);
    pressKey(moved.window, "alt+F4");
    QVERIFY(moved.program->endedCleanly());
}

QTEST_MAIN(Screens)
#include "e2e_screens.moc"
