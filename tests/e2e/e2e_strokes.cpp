// The first slow stroke in the real window, a device pixel per move, at the scales people use:
// every move leaves its dot, also when the program stalls in the middle of the stroke.
#include "xdriver.h"

#include <QTest>
#include <signal.h>

using namespace morvanta;
using namespace morvanta::e2e;

namespace {

// The pen's colour as the boxes hold it when the program starts: red 0, green 255, blue 255.
const QColor kPenAtStart(0, 255, 255);

// The program at a scale, past its welcome box, its places in device pixels.
struct ScaledProgram {
    qreal scale;
    Program program;
    WId window = 0;
    int menuBar = 0;

    explicit ScaledProgram(qreal factor)
        : scale(factor), program({QStringLiteral("QT_SCALE_FACTOR=%1").arg(factor)}) {}

    bool start() {
        window = program.passWelcome();
        if (!window)
            return false;
        menuBar = qRound(geometry(window).height() / scale) - kFirstSurface.height();
        return menuBar > 10 && menuBar < 60;
    }
    // A point on the surface, in logical pixels, as a device pixel of the window.
    QPoint device(QPoint surface) const {
        return (QPointF(surface + QPoint(0, menuBar)) * scale).toPoint();
    }
    void setPenWidth(const QString &width) {
        const QPoint box = device(kPenWidthBox);
        xdotool({"mousemove", "--sync", "--window", QString::number(window),
                 QString::number(box.x()), QString::number(box.y()), "click", "1", "key", "ctrl+a",
                 "BackSpace"});
        typeText(width);
    }
};

// Moves the pointer along the row, one device pixel per move; several moves in one go when the
// program is not to see them one by one.
void moveAlong(WId window, int row, int from, int to, bool together) {
    QStringList moves;
    for (int x = from; x <= to; ++x) {
        const QStringList move{"mousemove", "--window", QString::number(window), QString::number(x),
                               QString::number(row)};
        if (together)
            moves += move;
        else
            xdotool(QStringList{move[0], "--sync"} + move.mid(1));
    }
    if (together)
        xdotool(moves);
}

} // namespace

class Strokes : public QObject {
    Q_OBJECT
private slots:
    void everyMoveLeavesItsDot_data();
    void everyMoveLeavesItsDot();
};

void Strokes::everyMoveLeavesItsDot_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("stalled");
    for (const qreal scale : {1.0, 1.25, 2.0}) {
        QTest::addRow("slow, at %.2f", scale) << scale << false;
        QTest::addRow("the program stopped mid-stroke, at %.2f", scale) << scale << true;
    }
}

void Strokes::everyMoveLeavesItsDot() {
    QFETCH(qreal, scale);
    QFETCH(bool, stalled);
    ScaledProgram s(scale);
    QVERIFY(s.start());
    s.setPenWidth("1");
    const int row = s.device({0, 250}).y();
    const int first = s.device({200, 0}).x(), last = s.device({300, 0}).x();
    const int middle = (first + last) / 2;

    activate(s.window);
    moveMouse(s.window, {first - 1, row});
    mouseButton("mousedown", 1);
    if (stalled) {
        moveAlong(s.window, row, first, middle, false);
        // As a busy moment stalls it: twenty moves reach the program all at once.
        const pid_t pid = pid_t(s.program.process().processId());
        QCOMPARE(kill(pid, SIGSTOP), 0);
        moveAlong(s.window, row, middle + 1, middle + 20, true);
        QCOMPARE(kill(pid, SIGCONT), 0);
        moveAlong(s.window, row, middle + 21, last, false);
    } else {
        moveAlong(s.window, row, first, last, false);
    }
    mouseButton("mouseup", 1);

    const auto inked = [&](const QImage &shown, int x) {
        for (int y = row - 3; y <= row + 3; ++y) {
            if (shown.pixelColor(x, y) == kPenAtStart)
                return true;
        }
        return false;
    };
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = grab(s.window), inked(shown, last)), kDeadlineMs);
    QList<int> empty;
    for (int x = first; x <= last; ++x) {
        if (!inked(shown, x))
            empty.append(x - first);
    }
    QVERIFY2(empty.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 device columns empty, the first %3 from the start")
                            .arg(empty.size())
                            .arg(last - first + 1)
                            .arg(empty.value(0))));
    pressKey(s.window, "alt+F4");
    QVERIFY(s.program.endedCleanly());
}

QTEST_MAIN(Strokes)
#include "e2e_strokes.moc"
