#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWindow>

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
QRect geometry(WId window);
QImage grab(WId window);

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
// The program's resident memory in kilobytes.
qint64 residentKilobytes(qint64 pid);

// The program, started with an environment of the test's choosing and ended with the test.
// Centres of the controls the tests use, on the surface, in pixels.
constexpr QPoint kPenWidthBox(76, 80), kRedBox(232, 84), kGreenBox(328, 84), kBlueBox(416, 84);
constexpr QPoint kHourBox(176, 508), kMinuteBox(296, 508);
constexpr QPoint kSetButton(96, 564), kEndButton(408, 568), kDateLabel(150, 390);

// The surface's size at the first showing.
constexpr QSize kFirstSurface(479, 357);

class Program {
public:
    explicit Program(const QStringList &extraEnvironment = {});
    ~Program();

    QProcess &process() { return process_; }
    // Waits for the welcome box, closes it with Enter, and returns the main window.
    WId passWelcome();
    // Window coordinates of a point on the surface below the menu bar (after passWelcome).
    QPoint onSurface(QPoint pixels) const { return pixels + QPoint(0, menuBarHeight_); }
    // Waits for a visible window of the program other than its main window (a menu, a box).
    WId waitForOtherWindow(int deadlineMs = kDeadlineMs);
    // Clicks into the text box at a surface point and replaces what it holds with the text.
    void replaceText(QPoint surface, const QString &text);
    // Enlarges the window so that the whole field, 1024 × 744 pixels, is in view.
    void enlarge();
    // Waits for the program to end; true when it ended on its own with status 0.
    bool endedCleanly(int deadlineMs = kDeadlineMs);

private:
    QProcess process_;
    WId window_ = 0;
    int menuBarHeight_ = 0;
};

inline const QString kWelcomeTitle = QStringLiteral("^欢迎您使用Quenlor Velmadri 2004$");
inline const QString kWindowTitle = QStringLiteral("^Quenlor软件开发‖Morvanta‖0P\\.1214\\.1版$");
inline const QString kReminderTitle = QStringLiteral("^Quenlor Velmadri 2004向您提示$");

} // namespace morvanta::e2e
