#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include "product/maker.h"
#include "window/layout.h"

// Drives the real program on the test's X display: finds its windows by title, looks at their
// pixels, and types and clicks through the X server as a person would.
namespace morvanta::e2e {

constexpr int kDeadlineMs = 20000;

// Runs xdotool; `input` goes to its standard input (for type --file -).
QString xdotool(const QStringList &arguments, const QByteArray &input = {});
// The visible windows whose title matches the pattern (a regular expression).
QList<WId> visibleWindows(const QString &titlePattern);
// Waits for a visible window with a matching title; 0 when none came by the deadline.
WId waitForWindow(const QString &titlePattern, int deadlineMs = kDeadlineMs);
// Asks `visible` for the windows in sight until it names one, or the deadline passes (0 then).
template <typename Visible>
auto firstWindowOf(Visible visible, int deadlineMs) -> typename decltype(visible())::value_type {
    QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        const auto windows = visible();
        if (!windows.isEmpty())
            return windows.first();
        QTest::qWait(50);
    }
    return 0;
}
QRect geometry(WId window);
QImage grab(WId window);
// True once the pixel at `at` in the window shows another colour than it does now: the window has
// painted a frame there (the coloured controls change on every one), its event loop running.
bool paintsAFrame(WId window, QPoint at);

void activate(WId window);
void pressKey(WId window, const QString &keys);
// Types the text into the focused control, whatever characters it holds.
void typeText(const QString &text);
void moveMouse(WId window, QPoint at);
void mouseButton(const char *action, int button); // action is "mousedown" or "mouseup"
void clickAt(WId window, QPoint at, int button = 1);

// Which star groups are lit in a picture of the window whose surface starts `surfaceTop` pixels
// down: a bit set, 1 red, 2 green, 4 yellow, from the stars in view at the first showing.
int litStarGroups(const QImage &window, int surfaceTop);
// The text in an area whose background may change from frame to frame: the pixels more than half
// way from the area's commonest colour (its background) to black, as a mask. Two masks differ in
// a handful of edge pixels at most while the text stays, in many when it changes.
QImage textMask(const QImage &window, const QRect &area);
// How many pixels of two pictures (masks or colours) differ.
int differingPixels(const QImage &a, const QImage &b);
// The program's resident memory in kilobytes.
qint64 residentKilobytes(qint64 pid);
// The CPU time a process has run so far, in nanoseconds (-1 once it has gone).
qint64 cpuNanoseconds(qint64 pid);

// The environment that runs the program on libfaketime with these settings (FAKETIME=…); the
// monotonic clock, and so the timers, keep real time.
QStringList fakeTime(const QStringList &settings);

// Centres of the controls the tests use, on the surface, in pixels, from the window's description.
template <typename Handle> QPoint centreOf(Handle handle) {
    return toPixels(layout::row(handle).rect).center();
}
inline const QPoint kPenWidthBox = centreOf(&WindowControls::penWidthBox);
inline const QPoint kRedBox = centreOf(&WindowControls::penRedBox);
inline const QPoint kGreenBox = centreOf(&WindowControls::penGreenBox);
inline const QPoint kBlueBox = centreOf(&WindowControls::penBlueBox);
inline const QPoint kHourBox = centreOf(&WindowControls::alarmHourBox);
inline const QPoint kMinuteBox = centreOf(&WindowControls::alarmMinuteBox);
inline const QPoint kSetButton = centreOf(&WindowControls::armButton);
inline const QPoint kEndButton = centreOf(&WindowControls::endButton);
inline const QPoint kDateLabel = centreOf(&WindowControls::dateLabel);

// The surface's size at the first showing.
inline const QSize kFirstSurface = layout::clientAreaInPixels();

// The program, started with an environment of the test's choosing and ended with the test.
class Program {
public:
    // What the program writes on its standard error: passed on to the test's, or kept to be read.
    enum class Errors { Shown, Kept };
    // Settings NAME=VALUE in extraEnvironment replace the test's own (QT_QPA_PLATFORM is xcb
    // unless one names another).
    explicit Program(const QStringList &extraEnvironment = {}, Errors errors = Errors::Shown);
    ~Program();

    QProcess &process() { return process_; }
    // What it has written on its standard error (Errors::Kept).
    QByteArray errors() { return process_.readAllStandardError(); }
    // Waits for the welcome box, closes it with Enter, and returns the main window.
    WId passWelcome();
    // Window coordinates of a point on the surface below the menu bar (after passWelcome).
    QPoint onSurface(QPoint pixels) const { return pixels + QPoint(0, menuBarHeight_); }
    // Waits for a visible window of the program other than its main window (a menu, a box).
    WId waitForOtherWindow(int deadlineMs = kDeadlineMs);
    // Clicks into the text box at a surface point and replaces what it holds with the text.
    void replaceText(QPoint surface, const QString &text);
    // The area of a control on the surface, in window coordinates.
    QRect onSurface(QRect pixels) const { return pixels.translated(0, menuBarHeight_); }
    // Enlarges the window so that the whole field is in view.
    void enlarge();
    // Waits for the program to end; true when it ended on its own with status 0.
    bool endedCleanly(int deadlineMs = kDeadlineMs) { return howItEnded(deadlineMs).isEmpty(); }
    // Waits for the program to end: empty when it ended on its own with status 0, else how it
    // did not ("still running after 20000 ms", "crashed", "ended with status 1").
    QString howItEnded(int deadlineMs = kDeadlineMs);

private:
    QProcess process_;
    WId window_ = 0;
    int menuBarHeight_ = 0;
};

// Window titles as xdotool patterns.
inline QString exactly(const QString &title) {
    return u'^' + QRegularExpression::escape(title) + u'$';
}
inline const QString kWelcomeTitle = exactly(maker::welcomeTitle());
inline const QString kWindowTitle = exactly(layout::caption());
inline const QString kReminderTitle = exactly(maker::reminderTitle());

} // namespace morvanta::e2e
