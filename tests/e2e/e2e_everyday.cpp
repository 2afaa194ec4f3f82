// What users do every day, in the real window on whichever window system the session runs: X11
// (tests/e2e/xsession) or Wayland (tests/e2e/waylandsession). The cases are written once against
// the session's desktop (desktop.h).
#include "desktop.h"
#include "product/product.h"
#include "runtime/twips.h"
#include "shiftedclock.h"

#include <QScopeGuard>
#include <QTest>

using namespace morvanta;
using namespace morvanta::e2e;

namespace {

const QColor kPink(255, 192, 255);

// The Tab presses (Shift+Tab when it lies before) from one control to another by the window's tab
// order; from the control that has the focus when the window opens (first in that order) when
// `from` is null.
template <typename From, typename To> QStringList tabs(From from, To to) {
    const int steps = layout::row(to).tabIndex - (from ? layout::row(from).tabIndex : 0);
    QStringList keys;
    for (int i = 0; i < std::abs(steps); ++i)
        keys << QString::fromLatin1(steps > 0 ? "Tab" : "shift+Tab");
    return keys;
}

// The program past its welcome box, its window shown and focused.
struct Started {
    std::unique_ptr<Desktop> desktop = Desktop::ofSession();
    ShiftedClock clock;
    Program program;
    WindowId window = 0;

    Started()
        : program(desktop->programEnvironment() + clock.environment(), Program::Errors::Kept) {}

    // Nothing but the welcome box first; Return closes it and the window comes.
    bool start() {
        const WindowId box = desktop->waitForWindow(kWelcomeTitle);
        if (!box || !desktop->visibleWindows(kWindowTitle).isEmpty() || !desktop->focus(box))
            return false;
        desktop->pressKeys({"Return"});
        window = desktop->waitForWindow(kWindowTitle);
        if (!window || !desktop->focus(window))
            return false;
        // Painted: the surface's pink shows.
        QDeadlineTimer painted(kDeadlineMs);
        while (!painted.hasExpired()) {
            const QImage shown = desktop->grab(window);
            if (!shown.isNull() && shown.pixelColor(300, shown.height() - 1) == kPink)
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    // The alarm armed by keys alone: Tab to the boxes, the hour and minute typed, Shift+Tab back
    // to "定时", Return.
    void armByKeys(const QString &hour, const QString &minute) {
        desktop->pressKeys(
            tabs<QLineEdit * WindowControls::*>(nullptr, &WindowControls::alarmHourBox));
        desktop->typeText(hour);
        desktop->pressKeys(tabs(&WindowControls::alarmHourBox, &WindowControls::alarmMinuteBox));
        desktop->typeText(minute);
        desktop->pressKeys(tabs(&WindowControls::alarmMinuteBox, &WindowControls::armButton)
                           << "Return");
    }
    // "结束" clicked with the keyboard from the focused control: Tab to it, then Return. Empty
    // when the program then ended cleanly, else what went wrong.
    template <typename Focused> QString endByItsButton(Focused focused = nullptr) {
        if (!desktop->focus(window))
            return QStringLiteral("the window did not get the keyboard");
        desktop->pressKeys(tabs(focused, &WindowControls::endButton) << "Return");
        const QString ended = program.howItEnded();
        return ended.isEmpty() ? ended : "after Return on 结束 the program was " + ended;
    }
};

} // namespace

class EverydayInRealWindow : public QObject {
    Q_OBJECT
private slots:
    void startsAnimatesAndEndsQuietly();
    void theColouredControlsShowExactlyInPlace();
    void alarmArmedByKeysRingsWhileTheWindowIsHidden();
    void aReminderLeftBehindAnotherWindowIsNotified();
};

// Started, the window's colours and stars run (no two pictures alike for long); Return on the
// focused "结束" ends it, and nothing was written on standard error all along.
void EverydayInRealWindow::startsAnimatesAndEndsQuietly() {
    Started s;
    QVERIFY2(s.start(), "the welcome box, then the window, did not come");
    const QImage first = s.desktop->grab(s.window);
    QTRY_VERIFY_WITH_TIMEOUT(s.desktop->grab(s.window) != first, kDeadlineMs);
    const QString failed = s.endByItsButton<QLineEdit * WindowControls::*>();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QByteArray errors = s.program.errors();
    QVERIFY2(errors.isEmpty(), errors.constData());
}

// The date, weekday and time change colour on every frame (on Wayland each on a surface of its
// own over the window's): each shows exactly in its place, the pink of the window up to its
// edges and not over them, its caption or time written on it.
void EverydayInRealWindow::theColouredControlsShowExactlyInPlace() {
    Started s;
    QVERIFY2(s.start(), "the welcome box, then the window, did not come");
    // Large enough for every control, and painted at that size.
    const QSize large(1100, 860);
    s.desktop->resize(s.window, large);
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = s.desktop->grab(s.window),
         shown.width() >= large.width() - 40 &&
             shown.pixelColor(shown.width() - 30, shown.height() - 30) == kPink),
        kDeadlineMs);
    // The surface starts below the menu bar, where the pink starts.
    int menuBarHeight = 0;
    while (menuBarHeight < shown.height() && shown.pixelColor(300, menuBarHeight) != kPink)
        ++menuBarHeight;
    const QRect places[] = {toPixels(layout::row(&WindowControls::dateLabel).rect),
                            toPixels(layout::row(&WindowControls::weekdayLabel).rect),
                            toPixels(layout::row(&WindowControls::timeBox).rect)};
    for (const QRect &place : places) {
        const QRect inWindow = place.translated(0, menuBarHeight);
        const QPoint middle = inWindow.center();
        // Inside each edge the control, outside it what the window draws there: its pink, or a
        // line of the drawing area's frame.
        const QPoint edges[][2] = {
            {{middle.x(), inWindow.top()}, {middle.x(), inWindow.top() - 1}},
            {{middle.x(), inWindow.bottom()}, {middle.x(), inWindow.bottom() + 1}},
            {{inWindow.left(), middle.y()}, {inWindow.left() - 1, middle.y()}},
            {{inWindow.right(), middle.y()}, {inWindow.right() + 1, middle.y()}}};
        for (const auto &edge : edges) {
            const QString where = QStringLiteral("at (%1, %2) by the control at (%3, %4)")
                                      .arg(edge[0].x())
                                      .arg(edge[0].y())
                                      .arg(inWindow.x())
                                      .arg(inWindow.y());
            QVERIFY2(shown.pixelColor(edge[0]) != kPink, qPrintable("pink inside " + where));
            const QColor outside = shown.pixelColor(edge[1]);
            QVERIFY2(outside == kPink || outside.rgb() == qRgb(0, 0, 0),
                     qPrintable(QStringLiteral("%1 outside ").arg(outside.name()) + where));
        }
        // Written on: more than one colour inside.
        const QColor background = shown.pixelColor(inWindow.topLeft() + QPoint(3, 3));
        int written = 0;
        for (int y = inWindow.top() + 3; y < inWindow.bottom() - 2; ++y) {
            for (int x = inWindow.left() + 3; x < inWindow.right() - 2; ++x)
                written += shown.pixelColor(x, y) != background;
        }
        QVERIFY2(written > 20, qPrintable(QStringLiteral("nothing written on the control at "
                                                         "(%1, %2)")
                                              .arg(inWindow.x())
                                              .arg(inWindow.y())));
    }
    const QString failed = s.endByItsButton<QLineEdit * WindowControls::*>();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// Armed by keys alone (Tab to the boxes, the hour and minute typed, Shift+Tab back to "定时",
// Return), then the window put out of sight: at the minute the reminder comes, in sight.
void EverydayInRealWindow::alarmArmedByKeysRingsWhileTheWindowIsHidden() {
    Started s;
    QVERIFY(s.start());
    s.armByKeys("7", "30");

    s.desktop->hide(s.window);
    QTRY_VERIFY_WITH_TIMEOUT(s.desktop->visibleWindows(kWindowTitle).isEmpty(), kDeadlineMs);
    s.clock.shiftTo(QTime(7, 29, 58));
    const WindowId reminder = s.desktop->waitForWindow(kReminderTitle, 15000);
    QVERIFY2(reminder, "no reminder while the window was out of sight");
    QVERIFY(s.clock.now() >= QTime(7, 30, 0));
    QVERIFY(!s.desktop->grab(reminder).isNull());
    QVERIFY(s.desktop->focus(reminder));
    s.desktop->pressKeys({"Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(s.desktop->visibleWindows(kReminderTitle).isEmpty(), kDeadlineMs);

    s.desktop->show(s.window);
    QTRY_VERIFY_WITH_TIMEOUT(!s.desktop->visibleWindows(kWindowTitle).isEmpty(), kDeadlineMs);
    const QString failed = s.endByItsButton(&WindowControls::armButton);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// On Wayland no window can stay above the others. A reminder left unanswered while a terminal has
// the keyboard is shown by the desktop's notification service, without taking the terminal's
// keys, until the reminder has the keyboard again or is answered. Clicking the notification gives
// the reminder the keyboard.
void EverydayInRealWindow::aReminderLeftBehindAnotherWindowIsNotified() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("on X11 the reminder stays above other windows");
    Started s;
    const auto titles = [&] {
        QStringList shown;
        for (const Desktop::Notification &notification : s.desktop->notifications())
            shown << notification.title;
        return shown;
    };
    QVERIFY(s.start());
    s.armByKeys("7", "30");
    s.clock.shiftTo(QTime(7, 29, 58));
    WindowId reminder = s.desktop->waitForWindow(kReminderTitle, 15000);
    QVERIFY2(reminder, "no reminder");
    // It opens on top with the keyboard.
    QTRY_COMPARE_WITH_TIMEOUT(s.desktop->focusedWindow(), reminder, kDeadlineMs);

    // The terminal runs a command of its own: the session's user may have no login shell.
    QProcess terminal;
    terminal.start(QStringLiteral("foot"), {QStringLiteral("--title=other"),
                                            QStringLiteral("sleep"), QStringLiteral("600")});
    const auto endTerminal = qScopeGuard([&] {
        terminal.kill();
        terminal.waitForFinished();
    });
    const WindowId other = s.desktop->waitForWindow(QStringLiteral("^other$"));
    QVERIFY2(other, "no terminal");
    QVERIFY(s.desktop->focus(other));
    const QStringList shown{maker::reminderTitle()};
    QTRY_COMPARE_WITH_TIMEOUT(titles(), shown, kDeadlineMs);
    QCOMPARE(s.desktop->focusedWindow(), other);
    // With the program's own icon, by the name its desktop entry gives it.
    QCOMPARE(s.desktop->notifications().constFirst().icon, QLatin1String(product::kAppId));

    // A click on the notification (as GNOME Shell 43 sends it: with no token to activate a window
    // by) brings the reminder to the keyboard, shown afresh: a new window to the desktop, the one
    // reminder still.
    s.desktop->clickNotification();
    QTRY_VERIFY_WITH_TIMEOUT(
        s.desktop->visibleWindows(kReminderTitle).contains(s.desktop->focusedWindow()),
        kDeadlineMs);
    reminder = s.desktop->focusedWindow();
    QCOMPARE(s.desktop->visibleWindows(kReminderTitle).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList(), kDeadlineMs);
    QVERIFY(s.desktop->focus(other));
    QTRY_COMPARE_WITH_TIMEOUT(titles(), shown, kDeadlineMs);

    QVERIFY(s.desktop->focus(reminder));
    QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList(), kDeadlineMs);
    QVERIFY(s.desktop->focus(other));
    QTRY_COMPARE_WITH_TIMEOUT(titles(), shown, kDeadlineMs);

    // Answered: the notification goes with the box.
    QVERIFY(s.desktop->focus(reminder));
    s.desktop->pressKeys({"Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(s.desktop->visibleWindows(kReminderTitle).isEmpty(), kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList(), kDeadlineMs);
    const QString failed = s.endByItsButton(&WindowControls::armButton);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

QTEST_MAIN(EverydayInRealWindow)
#include "e2e_everyday.moc"
