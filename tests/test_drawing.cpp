#include "drawing/canvas.h"
#include "drawing/pad.h"
#include "support/paintrecorder.h"
#include "support/screens.h"
#include "support/startedwindow.h"
#include "support/wholefield.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace morvanta;
using testing::PaintRecorder;

namespace {

const QColor kPink(255, 192, 255);

// The started window, shown, with helpers to press, move and release on its surface.
struct Pad : testing::StartedWindow {
    Pad() {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    Canvas &canvas() { return form.canvas(); }
    void setPen(const QStringList &texts) {
        const QList<QLineEdit *> boxes = {controls().penWidthBox, controls().penRedBox,
                                          controls().penGreenBox, controls().penBlueBox};
        for (int n = 0; n < 4; ++n)
            boxes[n]->setText(texts[n]);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF global = canvas().mapToGlobal(QPointF(at));
        QMouseEvent event(type, QPointF(at), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&canvas(), &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        send(QEvent::MouseButtonPress, at, button, button);
    }
    void move(QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
        send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A stroke of one press, moves to each point, and the release.
    void stroke(QPoint pressAt, const QList<QPoint> &moves,
                Qt::MouseButton button = Qt::LeftButton) {
        press(pressAt, button);
        for (QPoint at : moves)
            move(at, button);
        release(moves.isEmpty() ? pressAt : moves.last(), button);
    }
    // The pointer on a device pixel of the window, delivered as the window system delivers it:
    // that pixel in the window's logical coordinates, a fraction at 1.25 or 1.75.
    void deliver(QEvent::Type type, QPoint devicePixel, Qt::MouseButtons held,
                 Qt::MouseButton button) {
        QWindow *window = form.windowHandle();
        const QPointF at = QPointF(devicePixel) / window->devicePixelRatio();
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, Qt::NoModifier,
                            int(QDateTime::currentMSecsSinceEpoch()));
    }
    QColor drawn(QPoint at) const { return form.canvas().drawing().pixelColor(at); }
    // The box round everything drawn that is not the background, within the given area.
    QRect inkBounds(QRect area) const {
        QRect bounds;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (drawn({x, y}) != kPink)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
};

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void penTakenAtThePress_data();
    void penTakenAtThePress();
    void strokeLeavesDotsAtTheMovesOnly();
    void everyButtonDraws_data();
    void everyButtonDraws();
    void penTypedMidStrokeWaitsForTheNextPress();
    void movesWithoutAButtonDrawNothing();
    void aLostReleaseLiftsThePen();
    void dotsLandOutsideTheOutlineToo();
    void pressOnALabelOrStarStartsNoStroke_data();
    void pressOnALabelOrStarStartsNoStroke();
    void drawingSurvivesHidingAndResizing();
    void aDotRepaintsOnlyItsOwnSpot();
    void aNewPixelRatioPaintsTheDrawingAfresh_data();
    void aNewPixelRatioPaintsTheDrawingAfresh();
    void aLongDrawingIsPaintedAfreshInSlices();
    void aRatioChangedAgainMidwayIsTheOneShown_data();
    void aRatioChangedAgainMidwayIsTheOneShown();
    void dotsStayOverTheBackgroundLaidInSlices();
    void aMoveToAnotherScreenAloneRepaintsTheDrawing();
    void aDotFromThePointerCoversItsOwnPixels_data();
    void aDotFromThePointerCoversItsOwnPixels();
    void aDotCoversItsOwnPixels_data();
    void aDotCoversItsOwnPixels();
    void slowStrokeIsContinuousAtEveryScale_data();
    void slowStrokeIsContinuousAtEveryScale();
    void slowStrokeFromThePointerIsContinuousAtEveryScale_data();
    void slowStrokeFromThePointerIsContinuousAtEveryScale();
    void nothingDrawnNeedsNoDrawing();
};

void DrawingTest::penTakenAtThePress_data() {
    QTest::addColumn<QStringList>("boxes"); // width, red, green, blue
    QTest::addColumn<int>("width");         // the pen width the press sets
    QTest::addColumn<int>("diameter");      // the dot actually drawn
    QTest::addColumn<QColor>("colour");
    QTest::newRow("defaults") << QStringList{"10", "0", "255", "255"} << 10 << 10
                              << QColor(0, 255, 255);
    QTest::newRow("12abc") << QStringList{"12abc", "0", "255", "255"} << 12 << 12
                           << QColor(0, 255, 255);
    QTest::newRow("leading blank")
        << QStringList{" 7", "0", "255", "255"} << 7 << 7 << QColor(0, 255, 255);
    QTest::newRow("2.5 to even") << QStringList{"2.5", "0", "255", "255"} << 2 << 2
                                 << QColor(0, 255, 255);
    QTest::newRow("3.5 to even") << QStringList{"3.5", "0", "255", "255"} << 4 << 4
                                 << QColor(0, 255, 255);
    QTest::newRow("width 0 draws one pixel")
        << QStringList{"0", "0", "255", "255"} << 0 << 1 << QColor(0, 255, 255);
    QTest::newRow("negative width draws one pixel")
        << QStringList{"-5", "0", "255", "255"} << -5 << 1 << QColor(0, 255, 255);
    QTest::newRow("words draw one pixel")
        << QStringList{"abc", "0", "255", "255"} << 0 << 1 << QColor(0, 255, 255);
    QTest::newRow("blue from the fourth box alone")
        << QStringList{"10", "0", "0", "255"} << 10 << 10 << QColor(0, 0, 255);
    QTest::newRow("red above range is held at 255")
        << QStringList{"10", "300", "0", "0"} << 10 << 10 << QColor(255, 0, 0);
    QTest::newRow("green below range is held at 0")
        << QStringList{"10", "255", "-20", "0"} << 10 << 10 << QColor(255, 0, 0);
    QTest::newRow("1e9 saturates, then is held at 255")
        << QStringList{"10", "0", "1e9", "0"} << 10 << 10 << QColor(0, 255, 0);
    QTest::newRow("huge width saturates")
        << QStringList{"1e999", "0", "255", "255"} << 32767 << -1 << QColor(0, 255, 255);
}

void DrawingTest::penTakenAtThePress() {
    QFETCH(QStringList, boxes);
    QFETCH(int, width);
    QFETCH(int, diameter);
    QFETCH(QColor, colour);
    Pad pad;
    pad.setPen(boxes);
    const QPoint at(200, 250);
    pad.press(at);
    QCOMPARE(int(pad.canvas().penWidth()), width);
    QCOMPARE(pad.canvas().foreColour(), colour);
    pad.move(at);
    pad.release(at);
    QCOMPARE(pad.drawn(at), colour);
    if (diameter > 0) {
        const QRect ink = pad.inkBounds(QRect(at - QPoint(20, 20), QSize(41, 41)));
        QCOMPARE(ink.width(), diameter);
        QCOMPARE(ink.height(), diameter);
        QVERIFY(ink.contains(at));
    }
}

void DrawingTest::strokeLeavesDotsAtTheMovesOnly() {
    Pad pad;
    const QPoint pressAt(100, 200);
    const QList<QPoint> moves = {{150, 200}, {200, 220}, {260, 240}};
    pad.stroke(pressAt, moves);
    for (QPoint at : moves)
        QCOMPARE(pad.drawn(at), QColor(0, 255, 255));
    QCOMPARE(pad.drawn(pressAt), kPink); // no dot on the press itself
    // Dots are not joined: halfway between two moves lies nothing.
    QCOMPARE(pad.drawn(QPoint(175, 210)), kPink);
    QVERIFY(!pad.form.pad().isPenDown());
}

void DrawingTest::everyButtonDraws_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void DrawingTest::everyButtonDraws() {
    QFETCH(int, button);
    Pad pad;
    pad.setPen({"6", "255", "0", "0"});
    pad.stroke({50, 150}, {{60, 160}}, Qt::MouseButton(button));
    QCOMPARE(pad.drawn({60, 160}), QColor(255, 0, 0));
}

void DrawingTest::penTypedMidStrokeWaitsForTheNextPress() {
    Pad pad;
    pad.press({100, 150});
    pad.setPen({"30", "255", "0", "0"});
    pad.move({120, 150});
    pad.release({120, 150});
    QCOMPARE(pad.drawn({120, 150}), QColor(0, 255, 255));
    QCOMPARE(pad.drawn({120 + 8, 150}), kPink); // still the width-10 pen
    pad.stroke({300, 150}, {{320, 150}});
    QCOMPARE(pad.drawn({320 + 12, 150}), QColor(255, 0, 0));
}

void DrawingTest::movesWithoutAButtonDrawNothing() {
    Pad pad;
    const QImage before = pad.canvas().drawing();
    pad.move({100, 150}, Qt::NoButton);
    pad.press({200, 150});
    pad.release({200, 150});
    pad.move({210, 150}, Qt::NoButton);
    QCOMPARE(pad.canvas().drawing(), before);
}

void DrawingTest::aLostReleaseLiftsThePen() {
    Pad pad;
    pad.press({100, 150}); // its release never comes
    // Qt delivers no button-less move to the surface at all; the handler lifts the pen as well.
    pad.move({110, 150}, Qt::NoButton);
    pad.form.pad().mouseMove(Qt::NoButton, Qt::NoModifier, QPointF(110, 150) * 15);
    QVERIFY(!pad.form.pad().isPenDown());
    pad.move({120, 150}, Qt::LeftButton);
    QCOMPARE(pad.drawn({110, 150}), kPink);
    QCOMPARE(pad.drawn({120, 150}), kPink);
}

void DrawingTest::dotsLandOutsideTheOutlineToo() {
    Pad pad;
    testing::enlargeToWholeField(pad.form);
    QTRY_COMPARE(pad.canvas().size(), layout::fieldInPixels());
    const QList<QPoint> outside = {{10, 30}, {600, 420}, {1020, 740}};
    pad.stroke({5, 5}, outside);
    for (QPoint at : outside)
        QCOMPARE(pad.drawn(at), QColor(0, 255, 255));
}

void DrawingTest::pressOnALabelOrStarStartsNoStroke_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("drawing-area label") << "Label3(0)";
    QTest::newRow("pen-width caption") << "Label1(30)";
    QTest::newRow("star") << "Label1(2)";
}

void DrawingTest::pressOnALabelOrStarStartsNoStroke() {
    QFETCH(QString, control);
    Pad pad;
    auto *label = pad.form.findChild<QLabel *>(control);
    const QPoint centre = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, centre);
    QVERIFY(!pad.form.pad().isPenDown());
    QTest::mouseMove(label, centre + QPoint(3, 3));
    QTest::mouseRelease(label, Qt::LeftButton, {}, centre + QPoint(3, 3));
    const QPoint onSurface = label->mapTo(&pad.canvas(), centre + QPoint(3, 3));
    QVERIFY(pad.drawn(onSurface) != QColor(0, 255, 255));
}

void DrawingTest::drawingSurvivesHidingAndResizing() {
    Pad pad;
    pad.setPen({"8", "255", "0", "0"});
    pad.stroke({230, 250}, {{250, 250}, {270, 260}});
    QCOMPARE(pad.drawn({250, 250}), QColor(255, 0, 0));
    pad.form.hide();
    pad.form.showMinimized();
    pad.form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&pad.form));
    pad.form.resize(1200, 900);
    QTRY_COMPARE(pad.canvas().width(), 1200);
    QCOMPARE(pad.drawn({250, 250}), QColor(255, 0, 0));
    pad.form.resize(300, 200);
    QTRY_COMPARE(pad.canvas().width(), 300);
    pad.form.resize(600, 400);
    QTRY_COMPARE(pad.canvas().width(), 600);
    const QImage onScreen = pad.canvas().grab().toImage();
    QCOMPARE(onScreen.pixelColor(250, 250), QColor(255, 0, 0));
    QCOMPARE(onScreen.pixelColor(270, 260), QColor(255, 0, 0));
    QCOMPARE(onScreen.pixelColor(260, 290), kPink);
    // Grown past the field, the window can be drawn on out to its new edge.
    pad.form.resize(1300, 1000);
    QTRY_COMPARE(pad.canvas().width(), 1300);
    pad.stroke({1200, 900}, {{1250, 950}});
    QCOMPARE(pad.drawn({1250, 950}), QColor(255, 0, 0));
    QCOMPARE(pad.drawn({250, 250}), QColor(255, 0, 0));
}

void DrawingTest::aDotRepaintsOnlyItsOwnSpot() {
    Pad pad;
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    pad.canvas().installEventFilter(&recorder);
    pad.stroke({100, 150}, {{200, 250}});
    QTRY_VERIFY(!recorder.painted.isEmpty());
    const QRect spot = recorder.painted.boundingRect();
    QVERIFY2(spot.width() <= 10 + 4 && spot.height() <= 10 + 4,
             qPrintable(QStringLiteral("%1×%2").arg(spot.width()).arg(spot.height())));
    QVERIFY(spot.contains(QPoint(200, 250)));
}

// A drawing of several strokes, pens and widths (odd and even, wider than a device pixel and
// narrower), each dot where a pointer on a screen of `ratio` can be: on a whole device pixel.
static void drawStrokes(Canvas &canvas, qreal ratio) {
    const struct {
        int width;
        QColor colour;
    } pens[] = {{1, QColor(255, 0, 0)},
                {3, QColor(0, 255, 0)},
                {10, QColor(0, 0, 255)},
                {2, QColor(0, 0, 0)}};
    int start = 0;
    for (const auto &pen : pens) {
        canvas.setPenWidth(std::int16_t(pen.width));
        canvas.setForeColour(pen.colour);
        for (int step = 0; step < 120; ++step) {
            const int x = int(std::ceil(100 * ratio)) + start + step;
            const int y = int(std::ceil(140 * ratio)) + start / 3 + (step * step) % 37;
            canvas.drawPoint(QPointF(x / ratio, y / ratio) * 15);
        }
        start += 45;
    }
    // One far past the window and the field: not kept, as there is no room for it.
    canvas.drawPoint(QPointF(5000, 5000) * 15);
}

void DrawingTest::aNewPixelRatioPaintsTheDrawingAfresh_data() {
    QTest::addColumn<qreal>("drawnAt");
    QTest::addColumn<qreal>("shownAt");
    QTest::newRow("1 to 2") << 1.0 << 2.0;
    QTest::newRow("2 to 1") << 2.0 << 1.0;
    QTest::newRow("1 to 1.25") << 1.0 << 1.25;
    QTest::newRow("1.5 to 2") << 1.5 << 2.0;
    QTest::newRow("1.75 to 1") << 1.75 << 1.0;
}

// Moved to a screen of another ratio, the drawing is exactly what the same strokes drawn there
// from the start make: the dots are painted afresh, not scaled.
void DrawingTest::aNewPixelRatioPaintsTheDrawingAfresh() {
    QFETCH(qreal, drawnAt);
    QFETCH(qreal, shownAt);
    Pad moved, there;
    moved.canvas().keepDrawing(moved.canvas().size(), drawnAt);
    drawStrokes(moved.canvas(), drawnAt);
    QCOMPARE(moved.canvas().dotCount(), std::size_t(4 * 120));
    moved.canvas().keepDrawing(moved.canvas().size(), shownAt);
    QTRY_VERIFY(!moved.canvas().repainting());
    there.canvas().keepDrawing(there.canvas().size(), shownAt);
    drawStrokes(there.canvas(), drawnAt);
    const QImage shown = moved.canvas().drawing();
    const QImage expected = there.canvas().drawing();
    QCOMPARE(shown.devicePixelRatio(), shownAt);
    QCOMPARE(shown, expected);
    // New dots land sharp beside the old ones.
    moved.canvas().setPenWidth(3);
    moved.canvas().drawPoint(QPointF(300, 150) * 15);
    there.canvas().setPenWidth(3);
    there.canvas().drawPoint(QPointF(300, 150) * 15);
    QCOMPARE(moved.canvas().drawing(), there.canvas().drawing());
}

// A long drawing (a day's strokes) at 1×, the slices of its repainting about to start.
static void drawALongDrawing(Canvas &canvas) {
    canvas.keepDrawing(canvas.size(), 1.0);
    canvas.setPenWidth(10);
    canvas.setForeColour(QColor(255, 0, 0));
    for (int i = 0; i < 200'000; ++i)
        canvas.drawPoint(QPointF(150 + i % 700, 150 + (i / 700) % 400) * 15);
}

// A long day's drawing is painted afresh a slice at a time: the window keeps running meanwhile,
// the old picture showing, and dots drawn meanwhile are in the new one.
void DrawingTest::aLongDrawingIsPaintedAfreshInSlices() {
    Pad pad;
    Canvas &canvas = pad.canvas();
    drawALongDrawing(canvas);
    int ticks = 0;
    QTimer clock;
    connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(0);
    canvas.keepDrawing(canvas.size(), 2.0);
    QVERIFY(canvas.repainting());
    QCOMPARE(canvas.drawing().devicePixelRatio(), 1.0);
    canvas.setForeColour(QColor(0, 0, 255));
    canvas.drawPoint(QPointF(100, 100) * 15);
    QTRY_VERIFY_WITH_TIMEOUT(!canvas.repainting(), 60000);
    QVERIFY2(ticks > 1, "the window waited for the whole drawing");
    const QImage drawing = canvas.drawing();
    QCOMPARE(drawing.devicePixelRatio(), 2.0);
    QCOMPARE(drawing.pixelColor(200, 200), QColor(0, 0, 255));
    QCOMPARE(drawing.pixelColor(2 * 150, 2 * 150), QColor(255, 0, 0));
}

void DrawingTest::aRatioChangedAgainMidwayIsTheOneShown_data() {
    QTest::addColumn<qreal>("last");
    QTest::newRow("back to the old ratio") << 1.0;
    QTest::newRow("on to a third") << 1.5;
}

// Moved on again while its repainting runs, the drawing ends at the last screen's ratio.
void DrawingTest::aRatioChangedAgainMidwayIsTheOneShown() {
    QFETCH(qreal, last);
    Pad pad;
    Canvas &canvas = pad.canvas();
    drawALongDrawing(canvas);
    canvas.keepDrawing(canvas.size(), 2.0);
    QVERIFY(canvas.repainting());
    canvas.keepDrawing(canvas.size(), last);
    QTRY_VERIFY_WITH_TIMEOUT(!canvas.repainting(), 60000);
    const QImage drawing = canvas.drawing();
    QCOMPARE(drawing.devicePixelRatio(), last);
    QCOMPARE(drawing.pixelColor(QPoint(400, 300) * last), QColor(255, 0, 0));
    QCOMPARE(drawing.pixelColor(QPoint(100, 100) * last), kPink);
}

// At 4× the background alone takes several slices to lay: no dot is laid before it, to be
// covered by it.
void DrawingTest::dotsStayOverTheBackgroundLaidInSlices() {
    Pad pad;
    Canvas &canvas = pad.canvas();
    canvas.keepDrawing(canvas.size(), 1.0);
    canvas.setPenWidth(4);
    canvas.setForeColour(QColor(0, 0, 255));
    const QList<QPoint> dots = {{50, 60}, {500, 400}, {1000, 700}};
    for (QPoint dot : dots)
        canvas.drawPoint(QPointF(dot) * 15);
    canvas.keepDrawing(canvas.size(), 4.0);
    QTRY_VERIFY_WITH_TIMEOUT(!canvas.repainting(), 60000);
    const QImage drawing = canvas.drawing();
    QCOMPARE(drawing.devicePixelRatio(), 4.0);
    for (QPoint dot : dots)
        QCOMPARE(drawing.pixelColor(dot * 4), QColor(0, 0, 255));
}

// Moved to a screen of another scale and nothing else (no resize comes with it), the drawing
// follows the screen's ratio.
void DrawingTest::aMoveToAnotherScreenAloneRepaintsTheDrawing() {
    Pad pad;
    QVERIFY(testing::moveToScreen(pad.form, testing::screenAt("1")));
    pad.stroke({300, 250}, {{301, 250}});
    QCOMPARE(pad.canvas().drawing().devicePixelRatio(), 1.0);
    const QSize size = pad.form.size();
    QVERIFY(testing::moveToScreen(pad.form, testing::screenAt("2")));
    QTRY_COMPARE(pad.canvas().drawing().devicePixelRatio(), 2.0);
    QTRY_VERIFY(!pad.canvas().repainting());
    QCOMPARE(pad.form.size(), size);
    QCOMPARE(pad.canvas().drawing().pixelColor(602, 500), QColor(0, 255, 255));
}

// The columns within ten of `column` whose pixel in `row` is red, and the columns first to last.
static QList<int> redColumnsAround(const QImage &drawing, int column, int row) {
    QList<int> inked;
    for (int x = column - 10; x <= column + 10; ++x) {
        if (drawing.pixelColor(x, row) == QColor(255, 0, 0))
            inked << x;
    }
    return inked;
}
static QList<int> columns(int first, int last) {
    QList<int> all;
    for (int x = first; x <= last; ++x)
        all << x;
    return all;
}

void DrawingTest::aDotCoversItsOwnPixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // An odd number of device pixels across is centred on the pixel pointed at, an even one on
    // that pixel's top-left corner; rows are alike, so the pointed row shows the rule.
    QTest::newRow("width 3 at 1") << 1.0 << 3 << 201 << 200 << 202;
    QTest::newRow("width 2 at 1") << 1.0 << 2 << 201 << 200 << 201;
    QTest::newRow("width 1 at 1") << 1.0 << 1 << 201 << 201 << 201;
    QTest::newRow("width 3 at 2, odd column") << 2.0 << 3 << 401 << 398 << 403;
    QTest::newRow("width 3 at 2, even column") << 2.0 << 3 << 400 << 397 << 402;
    QTest::newRow("width 1 at 2, odd column") << 2.0 << 1 << 401 << 400 << 401;
    QTest::newRow("width 0 at 2, as width 1") << 2.0 << 0 << 401 << 400 << 401;
    QTest::newRow("width 3 at 1.5: five pixels") << 1.5 << 3 << 301 << 299 << 303;
    QTest::newRow("width 2 at 1.25: three pixels") << 1.25 << 2 << 251 << 250 << 252;
}

// The dot covers the pen's width in device pixels, placed by the pixel the pointer is on.
void DrawingTest::aDotCoversItsOwnPixels() {
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    QFETCH(int, column);
    QFETCH(int, first);
    QFETCH(int, last);
    Pad pad;
    Canvas &canvas = pad.canvas();
    canvas.keepDrawing(canvas.size(), ratio);
    canvas.setForeColour(QColor(255, 0, 0));
    canvas.setPenWidth(width);
    const int row = 301;
    canvas.drawPoint(QPointF(column / ratio, row / ratio) * 15);
    QCOMPARE(redColumnsAround(canvas.drawing(), column, row), columns(first, last));
}

void DrawingTest::slowStrokeIsContinuousAtEveryScale_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const int width : {1, 2, 10})
            QTest::addRow("width %d at %.2f", width, ratio) << ratio << width;
    }
}

// The pointer moved one device pixel at a time, as a slow hand moves it: a line of even
// thickness, the pen's width at that scale, without a gap or a bead.
void DrawingTest::slowStrokeIsContinuousAtEveryScale() {
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    Pad pad;
    Canvas &canvas = pad.canvas();
    canvas.keepDrawing(canvas.size(), ratio);
    canvas.setForeColour(QColor(255, 0, 0));
    canvas.setPenWidth(width);
    const int row = int(std::floor(150 * ratio));
    const int first = int(std::ceil(100 * ratio)), last = int(std::floor(140 * ratio));
    for (int x = first; x <= last; ++x)
        canvas.drawPoint(QPointF(x / ratio, row / ratio) * 15);
    const QImage drawing = canvas.drawing();
    const int thickness = std::max(int(std::lround(width * ratio)), 1);
    // Away from the rounded ends every column holds the same unbroken run of ink.
    for (int x = first + thickness; x <= last - thickness; ++x) {
        int top = -1, inked = 0;
        for (int y = row - thickness; y <= row + thickness; ++y) {
            if (drawing.pixelColor(x, y) == QColor(255, 0, 0)) {
                top = top < 0 ? y : top;
                ++inked;
            }
        }
        QVERIFY2(inked == thickness, qPrintable(QStringLiteral("column %1: %2 of %3 pixels inked")
                                                    .arg(x)
                                                    .arg(inked)
                                                    .arg(thickness)));
        QVERIFY2(drawing.pixelColor(x, top + inked - 1) == QColor(255, 0, 0),
                 qPrintable(QStringLiteral("column %1 has a gap").arg(x)));
    }
}

// The surface shows its background without holding an image of the whole field.
void DrawingTest::slowStrokeFromThePointerIsContinuousAtEveryScale_data() {
    QTest::addColumn<QString>("scale");
    for (const char *scale : {"1", "1.25", "1.5", "1.75", "2"})
        QTest::newRow(scale) << scale;
}

// The pointer moved one device pixel at a time, each position delivered to the window as the
// window system delivers it: the device pixel in the window's logical coordinates, a fraction at
// 1.25 or 1.75. A width-1 pen leaves ink in every device column the pointer passed.
void DrawingTest::slowStrokeFromThePointerIsContinuousAtEveryScale() {
    QFETCH(QString, scale);
    Pad pad;
    QVERIFY(testing::moveToScreen(pad.form, testing::screenAt(scale)));
    pad.setPen({"1", "255", "0", "0"});
    QWindow *window = pad.form.windowHandle();
    const qreal ratio = window->devicePixelRatio();
    const QPoint surfaceAt = pad.canvas().mapTo(&pad.form, QPoint(0, 0));
    // Device pixels of the window; the surface starts at device column 0.
    QCOMPARE(surfaceAt.x(), 0);
    const int row = int(std::ceil((surfaceAt.y() + 250) * ratio));
    const int first = int(std::ceil(200 * ratio)), last = int(std::floor(240 * ratio));
    const auto deliver = [&](QEvent::Type type, int x, Qt::MouseButtons held, Qt::MouseButton b) {
        pad.deliver(type, {x, row}, held, b);
    };
    const int rowOnSurface = int(std::floor(row - surfaceAt.y() * ratio));
    const auto inked = [&](int x) {
        const QImage drawing = pad.canvas().drawing();
        for (int y = rowOnSurface - 2; y <= rowOnSurface + 2; ++y) {
            if (drawing.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
        }
        return false;
    };
    // Pressed a pixel before the first column: the press draws nothing.
    deliver(QEvent::MouseButtonPress, first - 1, Qt::LeftButton, Qt::LeftButton);
    QList<int> missed, empty;
    for (int x = first; x <= last; ++x) {
        deliver(QEvent::MouseMove, x, Qt::LeftButton, Qt::NoButton);
        if (!inked(x))
            missed.append(x); // the dot is not on the device pixel the pointer is on
    }
    deliver(QEvent::MouseButtonRelease, last, Qt::NoButton, Qt::LeftButton);
    for (int x = first; x <= last; ++x) {
        if (!inked(x))
            empty.append(x);
    }
    QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("%1 of %2 device columns empty, first %3")
                                             .arg(empty.size())
                                             .arg(last - first + 1)
                                             .arg(empty.value(0))));
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("%1 dots beside the pointer, first at %2")
                                              .arg(missed.size())
                                              .arg(missed.value(0))));
}

void DrawingTest::aDotFromThePointerCoversItsOwnPixels_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("width 1 at 2, odd device pixel") << "2" << 1 << 201 << 200 << 201;
    QTest::newRow("width 1 at 2, even device pixel") << "2" << 1 << 200 << 199 << 200;
    QTest::newRow("width 1 at 1.25") << "1.25" << 1 << 251 << 251 << 251;
    QTest::newRow("width 1 at 1.5: two pixels") << "1.5" << 1 << 301 << 300 << 301;
}

// As aDotCoversItsOwnPixels, from the pointer: the dot is placed by the device pixel the window
// system says the pointer is on, not by Qt's rounding of it to a logical pixel.
void DrawingTest::aDotFromThePointerCoversItsOwnPixels() {
    QFETCH(QString, scale);
    QFETCH(int, width);
    QFETCH(int, column);
    QFETCH(int, first);
    QFETCH(int, last);
    Pad pad;
    QVERIFY(testing::moveToScreen(pad.form, testing::screenAt(scale)));
    pad.setPen({QString::number(width), "255", "0", "0"});
    const qreal ratio = pad.form.windowHandle()->devicePixelRatio();
    const int surfaceTop = pad.canvas().mapTo(&pad.form, QPoint(0, 0)).y();
    const int row = int(std::ceil((surfaceTop + 250) * ratio));
    pad.deliver(QEvent::MouseButtonPress, {column - 4, row}, Qt::LeftButton, Qt::LeftButton);
    pad.deliver(QEvent::MouseMove, {column, row}, Qt::LeftButton, Qt::NoButton);
    pad.deliver(QEvent::MouseButtonRelease, {column, row}, Qt::NoButton, Qt::LeftButton);
    const int rowOnSurface = int(std::floor(row - surfaceTop * ratio));
    QCOMPARE(redColumnsAround(pad.canvas().drawing(), column, rowOnSurface), columns(first, last));
}

void DrawingTest::nothingDrawnNeedsNoDrawing() {
    Pad pad;
    const QImage onScreen = pad.canvas().grab().toImage();
    QCOMPARE(onScreen.pixelColor(300, 250), kPink);
    QCOMPARE(pad.canvas().drawing().pixelColor(300, 250), kPink);
    QCOMPARE(pad.canvas().drawing().size(), QSize(1024, 744) * pad.canvas().devicePixelRatioF());
}

QTEST_MAIN(DrawingTest)
#include "test_drawing.moc"
