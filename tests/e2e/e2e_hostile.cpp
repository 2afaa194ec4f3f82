#include "xdriver.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

using namespace morvanta::e2e;

namespace {

const QList<QPoint> kOtherBoxes = {kRedBox, kGreenBox, kBlueBox, kHourBox, kMinuteBox};
const QList<QPoint> kReferenceStroke = {{600, 250}, {650, 250}, {700, 250}};
const QColor kDefaultPen(0, 255, 255);

// The clock stands still at 03:33:33, so no typed alarm may be 03:33: that one would rightly
// bring the reminder box up and stop the typing.
bool couldMatchTheClock(const QString &text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number && (std::round(value) == 3 || std::round(value) == 33);
}

// Several hundred texts a person could type or paste: blanks, signs, exponents, words, other
// scripts, control characters and very long ones, then generated numbers of every shape.
QStringList hostileTexts() {
    QStringList texts = {
        "",
        " ",
        "   ",
        "+",
        "-",
        ".",
        "e",
        "E5",
        "1e308",
        "-1e308",
        "1e999",
        "-1e999",
        "1e-999",
        "nan",
        "NaN",
        "inf",
        "-inf",
        "Infinity",
        "0x7fff",
        "&H10",
        "32767",
        "32768",
        "-32768",
        "-32769",
        "65535",
        "2147483648",
        "-9223372036854775809",
        "0.5",
        "-0.5",
        "2.5",
        "1,5",
        "１２３",
        "二十四",
        "中文字符",
        "星期四",
        "😀🎨",
        "★☆",
        "٣",
        "𝟗",
        "\n",
        "7\n",
        "\b\b9",
        "\x1b",
        "\x01\x02",
        "12\t",
        QString(300, '9'),
        QString(200, QChar(0x4E2D)),
        QString(100, '-') + "1",
        "1" + QString(120, 'e'),
        "  -7x",
        "0000000000000012",
        "12abc",
        "abc12",
        "1e1e1",
        "--5",
        "+-5",
        ".5.5",
        "5..",
        "1e+",
        "1e-",
        "١٢",
        "\u00a05",
    };
    QRandomGenerator random(20041216);
    const QStringList signs = {"", "", "-", "+", " ", "  -"};
    const QStringList tails = {"",  "",  "",   "x",   "abc",   " ", "年",
                               ".", "e", "e5", "e-3", "E+400", "d2"};
    while (texts.size() < 320) {
        QString text = signs[random.bounded(int(signs.size()))];
        text += QString::number(random.bounded(1, 1000000) / std::pow(10, random.bounded(0, 7)),
                                'f', random.bounded(0, 4));
        text += tails[random.bounded(int(tails.size()))];
        texts << text;
    }
    texts.removeIf(couldMatchTheClock);
    return texts;
}

struct Session {
    Program program{fakeTime({"FAKETIME=2026-12-12 03:33:33"})};
    WId window = 0;

    QStringList moveTo(QPoint surface) const {
        const QPoint p = program.onSurface(surface);
        return {"mousemove", "--window", QString::number(window), QString::number(p.x()),
                QString::number(p.y())};
    }
    // A press, a short drag and the release on the surface, then a click on "定时".
    void dragThenSet(int step) {
        const QPoint from(500 + step * 37 % 400, 600 + step * 13 % 100);
        xdotool(moveTo(from) + QStringList{"mousedown", "1"} + moveTo(from + QPoint(9, 4)) +
                moveTo(from + QPoint(20, -3)) + QStringList{"mouseup", "1"} + moveTo(kSetButton) +
                QStringList{"click", "1"});
    }
    // Alive, and its event loop still runs: the date label's colour keeps cycling.
    bool responsive() {
        return program.process().state() == QProcess::Running &&
               paintsAFrame(window, program.onSurface(kDateLabel));
    }
};

} // namespace

class HostileInputInRealWindow : public QObject {
    Q_OBJECT
private slots:
    void typedTextNeverEndsTheProgramNorLosesTheDrawing();
};

void HostileInputInRealWindow::typedTextNeverEndsTheProgramNorLosesTheDrawing() {
    Session s;
    s.window = s.program.passWelcome();
    QVERIFY(s.window);
    s.program.enlarge();

    // The drawing made before, in the starting pen. Qt merges pointer motions that arrive
    // together, so each dot is waited for before the next move.
    xdotool(s.moveTo({560, 250}) + QStringList{"mousedown", "1"});
    for (QPoint at : kReferenceStroke) {
        xdotool(s.moveTo(at));
        QTRY_COMPARE_WITH_TIMEOUT(grab(s.window).pixelColor(s.program.onSurface(at)), kDefaultPen,
                                  kDeadlineMs);
    }
    xdotool({"mouseup", "1"});

    // Every text into the colour and alarm boxes, each followed by a stroke and "定时"; a small
    // pen keeps the strokes off the drawing made before.
    s.program.replaceText(kPenWidthBox, "5");
    const QStringList texts = hostileTexts();
    for (int i = 0; i < texts.size(); ++i) {
        s.program.replaceText(kOtherBoxes[i % kOtherBoxes.size()], texts[i]);
        s.dragThenSet(i);
        if (i % 64 == 63)
            QVERIFY2(s.responsive(),
                     qPrintable(QStringLiteral("stopped answering after text %1").arg(i)));
    }
    QVERIFY(s.responsive());
    QVERIFY(visibleWindows(kReminderTitle).isEmpty());
    const QImage screen = grab(s.window);
    for (QPoint at : kReferenceStroke)
        QCOMPARE(screen.pixelColor(s.program.onSurface(at)), kDefaultPen);

    // Then every text as the pen width: a width of thousands of pixels may rightly paint over
    // everything, but nothing may end or stall the program.
    for (int i = 0; i < texts.size(); i += 4) {
        s.program.replaceText(kPenWidthBox, texts[i]);
        s.dragThenSet(i);
    }
    QVERIFY(s.responsive());

    pressKey(s.window, "alt+F4");
    QVERIFY2(s.program.endedCleanly(), "the program did not end cleanly after the hostile input");
}

QTEST_MAIN(HostileInputInRealWindow)
#include "e2e_hostile.moc"
