// The cost of drawing: one dot at widths 1, 10 and 100, a 1,000-move stroke, and a repaint of
// the whole enlarged window as the baseline, all measured in this one run.
#include "drawing/canvas.h"
#include "support/fakeruntime.h"
#include "support/wholefield.h"
#include "timing.h"
#include "window/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>

using namespace morvanta;
using bench::nsPerOperation;

namespace {

void sendMouse(QWidget &target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, held, {});
    QApplication::sendEvent(&target, &event);
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::FakeRuntime runtime;
    Form1 form(runtime);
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

    form.controls().text1->setText(QStringLiteral("10"));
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
    return 0;
}
