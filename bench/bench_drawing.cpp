// The cost of drawing: one dot at widths 1, 10 and 100, a 1,000-move stroke, and a repaint of
// the whole enlarged window as the baseline; then what keeping every dot costs against a surface
// that only paints its image (a dot's time, the memory of a million dots) and how long painting a
// drawing afresh at a new pixel ratio takes while the clock goes on. All measured in this one run.
#include "drawing/canvas.h"
#include "drawing/dots.h"
#include "support/fakeruntime.h"
#include "support/wholefield.h"
#include "timing.h"
#include "window/layout.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

using namespace morvanta;
using bench::nsPerOperation;

namespace {

void sendMouse(QWidget &target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, held, {});
    QApplication::sendEvent(&target, &event);
}

// The floor for keeping dots: a surface that paints each dot into its image and repaints its spot,
// remembering nothing else, as the drawing surface did before it kept its dots (its pen's colour
// converted at each dot, its paint the same).
class ImageOnlySurface : public QWidget {
public:
    ImageOnlySurface(QSize size, QColor background) : image_(size, QImage::Format_RGB32) {
        image_.fill(background);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }
    void drawPoint(QPointF twips, std::int16_t width, const QColor &colour) {
        const QRect reach =
            paintDot(image_, {float(twips.x()), float(twips.y())}, {width, colour.rgb()});
        update(reach);
    }

protected:
    // As the drawing surface paints: the image's part, then the outline lines' pen.
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        const QRect area = event->rect();
        painter.drawImage(area, image_, QRectF(area));
        painter.setPen(QPen(Qt::black, 1));
    }

private:
    QImage image_;
};

// What the heap holds in use, in bytes (freed memory that the process keeps counts not).
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

QPointF placeOf(int i) {
    return QPointF(150 + i % 700, 150 + (i / 700) % 400) * 15;
}

// Draws `count` dots on each surface, the pending repaints done every 16 dots.
template <typename Surface, typename Draw>
double nsPerDot(Surface &surface, int count, const Draw &draw) {
    return nsPerOperation(count, [&](int i) {
        draw(surface, placeOf(i));
        if (i % 16 == 15)
            QCoreApplication::processEvents();
    });
}

void keepingTheDots() {
    const QSize field = layout::fieldInPixels();
    const QColor pink(255, 192, 255);
    std::printf("\n%-46s %12s %12s %8s\n", "keeping every dot", "kept", "image only", "ratio");
    for (std::int16_t width : {1, 10}) {
        Canvas kept(field, QColor(255, 192, 255), nullptr);
        kept.resize(field);
        kept.show();
        ImageOnlySurface floor(field, pink);
        floor.show();
        kept.setPenWidth(width);
        kept.setForeColour(QColor(255, 0, 0));

        // In turn, three times each, so that the machine's ups and downs fall on both alike.
        std::vector<double> keptNs, floorNs;
        for (int round = 0; round < 3; ++round) {
            keptNs.push_back(nsPerDot(kept, 20000, [](Canvas &c, QPointF at) { c.drawPoint(at); }));
            floorNs.push_back(nsPerDot(floor, 20000, [&](ImageOnlySurface &f, QPointF at) {
                f.drawPoint(at, width, QColor(255, 0, 0));
            }));
        }
        std::sort(keptNs.begin(), keptNs.end());
        std::sort(floorNs.begin(), floorNs.end());
        std::printf("%-46s %12.0f %12.0f %8.3f\n",
                    qPrintable(QStringLiteral("a dot, width %1, with its repaint (ns)").arg(width)),
                    keptNs[1], floorNs[1], keptNs[1] / floorNs[1]);
    }

    Canvas kept(field, QColor(255, 192, 255), nullptr);
    kept.resize(field);
    kept.setPenWidth(10);
    kept.drawPoint(placeOf(0)); // the image is made at the first dot
    const double before = heapInUse();
    for (int i = 1; i < 1'000'000; ++i) {
        if (i % 100'000 == 0) // a pen per stroke
            kept.setForeColour(QColor(i & 0xFF, (i >> 8) & 0xFF, (i >> 16) & 0xFF));
        kept.drawPoint(placeOf(i));
    }
    QCoreApplication::processEvents();
    std::printf("%-46s %10.1f MB\n", "memory of 10^6 dots kept (heap in use)",
                (heapInUse() - before) / 1e6);
}

void paintingAfresh() {
    const QSize field = layout::fieldInPixels();
    std::printf("\n%-30s %10s %10s %12s %14s\n", "painted afresh at 2× from 1×", "dots", "total ms",
                "clock ticks", "longest wait ms");
    for (int count : {100'000, 1'000'000}) {
        Canvas canvas(field, QColor(255, 192, 255), nullptr);
        canvas.resize(field);
        canvas.show();
        canvas.keepDrawing(field, 1.0);
        canvas.setPenWidth(10);
        for (int i = 0; i < count; ++i)
            canvas.drawPoint(placeOf(i));
        QCoreApplication::processEvents();
        // The clock's own pace, a frame: how often it got to run, and its longest wait.
        int ticks = 0;
        qint64 longestWait = 0;
        QElapsedTimer sinceTick, total;
        QTimer clock;
        clock.setTimerType(Qt::PreciseTimer);
        // While the slices run; the new picture's one repaint after them is any repaint's cost.
        QObject::connect(&clock, &QTimer::timeout, [&] {
            if (canvas.repainting())
                longestWait = std::max(longestWait, sinceTick.elapsed());
            sinceTick.restart();
            ++ticks;
        });
        clock.start(16);
        total.start();
        sinceTick.start();
        canvas.keepDrawing(field, 2.0);
        while (canvas.repainting())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::printf("%-30s %10d %10lld %12d %14lld\n", "", count, total.elapsed(), ticks,
                    longestWait);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::FakeRuntime runtime;
    MainWindow form(runtime);
    form.load();
    form.show();
    testing::enlargeToWholeField(form);
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    Canvas &canvas = form.canvas();
    const auto place = [](int i) { return QPointF(150 + i % 700, 150 + (i / 700) % 200) * 15; };

    const double fullRepaint = nsPerOperation(200, [&](int) { canvas.repaint(); });
    std::printf("%-34s %12s %10s\n", "operation", "ns/op", "÷ full");
    std::printf("%-34s %12.0f %10.4f\n", "full-window repaint (1024×744)", fullRepaint, 1.0);

    for (int width : {1, 10, 100}) {
        canvas.setPenWidth(std::int16_t(width));
        // Dots arrive a few per frame: the pending repaints are done every 16 dots and counted.
        const double dot = nsPerOperation(20000, [&](int i) {
            canvas.drawPoint(place(i));
            if (i % 16 == 15)
                QCoreApplication::processEvents();
        });
        std::printf("%-34s %12.0f %10.4f\n",
                    qPrintable(QStringLiteral("dot, width %1, with its repaint").arg(width)), dot,
                    dot / fullRepaint);
    }

    form.controls().penWidthBox->setText(QStringLiteral("10"));
    const double stroke = nsPerOperation(20, [&](int) {
        sendMouse(canvas, QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton);
        for (int i = 0; i < 1000; ++i) {
            sendMouse(canvas, QEvent::MouseMove, place(i).toPoint() / 15, Qt::LeftButton);
            if (i % 16 == 15)
                QCoreApplication::processEvents();
        }
        sendMouse(canvas, QEvent::MouseButtonRelease, {150, 150}, Qt::NoButton);
        QCoreApplication::processEvents();
    });
    std::printf("%-34s %12.0f %10.4f\n", "stroke of 1,000 moves, width 10", stroke,
                stroke / fullRepaint);
    std::printf("%-34s %12.0f %10.4f\n", "  per move", stroke / 1000, stroke / 1000 / fullRepaint);

    keepingTheDots();
    paintingAfresh();
    return 0;
}
