// Takes the README's screenshot: the real window enlarged to the whole field, a few strokes on
// it, at a fixed date and time.
#include "xdriver.h"

#include <QGuiApplication>
#include <QTest>

using namespace morvanta::e2e;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: screenshot OUTPUT.png");
        return 2;
    }
    Program program(fakeTime({"LANG=zh_CN.UTF-8", "FAKETIME=@2026-12-17 07:29:40"}));
    const WId window = program.passWelcome();
    if (!window)
        return 1;
    program.enlarge();

    // A wavy stroke in the default pen, then a thin blue one.
    const auto stroke = [&](int x0, int y0, int amplitude) {
        moveMouse(window, program.onSurface({x0, y0}));
        mouseButton("mousedown", 1);
        for (int x = x0; x <= x0 + 360; x += 6)
            moveMouse(window, program.onSurface({x, y0 + int(amplitude * std::sin(x / 30.0))}));
        mouseButton("mouseup", 1);
    };
    stroke(120, 230, 40);
    program.replaceText(kPenWidthBox, "4");
    program.replaceText(kRedBox, "0");
    program.replaceText(kGreenBox, "0");
    stroke(520, 260, 60);
    program.replaceText(kHourBox, "7");
    program.replaceText(kMinuteBox, "30");
    QTest::qWait(700); // let the stars and the colours move on from their first step
    return grab(window).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
