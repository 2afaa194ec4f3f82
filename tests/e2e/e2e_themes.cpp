// The real window under a dark desktop theme, as a desktop gives one (Qt's GTK platform theme with
// Adwaita's dark variant): the time, the date and the weekday stay readable on their cycling
// backgrounds.
#include "widgets/readabletext.h"
#include "xdriver.h"

#include <QHash>
#include <QTest>

using namespace morvanta;
using namespace morvanta::e2e;

namespace {

// The commonest colour of an area (its background) and, of the others, the one that stands out
// from it most (the text's own colour; its edges blend).
struct Seen {
    QColor background, text;
};
Seen seenIn(const QImage &area) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    Seen seen{QColor(commonest), QColor(commonest)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(QColor(it.key()), seen.background) > contrast(seen.text, seen.background))
            seen.text = QColor(it.key());
    return seen;
}

} // namespace

class Themes : public QObject {
    Q_OBJECT
private slots:
    void theClockReadsUnderADarkTheme();
};

void Themes::theClockReadsUnderADarkTheme() {
    Program program({"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"});
    const WId window = program.passWelcome();
    QVERIFY(window);
    program.enlarge();
    // The theme took: the menu bar is dark.
    const QColor menuBar = grab(window).pixelColor(2, 2);
    QVERIFY2(menuBar.lightness() < 100, qPrintable(menuBar.name()));
    const QList<std::pair<const char *, QRect>> controls = {
        {"time", toPixels(layout::row(&WindowControls::timeBox).rect).adjusted(3, 3, -3, -3)},
        {"date", toPixels(layout::row(&WindowControls::dateLabel).rect)},
        {"weekday", toPixels(layout::row(&WindowControls::weekdayLabel).rect)}};
    // Over several colour steps: every grab a few frames on.
    QSet<int> steps;
    QDeadlineTimer deadline(kDeadlineMs);
    while (steps.size() < 8 && !deadline.hasExpired()) {
        const QImage shown = grab(window);
        for (const auto &[name, rect] : controls) {
            const Seen seen = seenIn(shown.copy(program.onSurface(rect)));
            const qreal measured = contrast(seen.text, seen.background);
            QVERIFY2(measured >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                     .arg(QLatin1String(name), seen.text.name(),
                                                          seen.background.name())
                                                     .arg(measured, 0, 'f', 2)));
            if (QLatin1String(name) == QLatin1String("time"))
                steps.insert(seen.background.red());
        }
        QTest::qWait(30);
    }
    QVERIFY2(steps.size() >= 8, "the colours did not cycle");
    pressKey(window, "alt+F4");
    QVERIFY(program.endedCleanly());
}

QTEST_MAIN(Themes)
#include "e2e_themes.moc"
