#include "xdriver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace morvanta::e2e {

// Blocks until the tool exits, for at most kDeadlineMs. Only standard output comes back, so a tool
// that could not start and a search that found nothing both give an empty string.
QString xdotool(const QStringList &arguments, const QByteArray &input) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!input.isEmpty())
        tool.write(input);
    // End of input: without it "type --file -" would go on waiting for more text.
    tool.closeWriteChannel();
    tool.waitForFinished(kDeadlineMs);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QList<WId> visibleWindows(const QString &titlePattern) {
    QList<WId> windows;
    const QString found = xdotool({"search", "--onlyvisible", "--name", titlePattern});
    for (const QString &id : found.split('\n', Qt::SkipEmptyParts))
        windows.append(id.toULongLong());
    return windows;
}

WId waitForWindow(const QString &titlePattern, int deadlineMs) {
    return firstWindowOf([&] { return visibleWindows(titlePattern); }, deadlineMs);
}

// Reads lines such as "WIDTH=640". The move calls keep the size and the set calls keep the corner,
// so the order of the lines does not matter. With no output the result is a null rectangle, 0 by
// 0.
QRect geometry(WId window) {
    QRect rect;
    const QString shell = xdotool({"getwindowgeometry", "--shell", QString::number(window)});
    for (const QString &line : shell.split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            rect.moveLeft(value.toInt());
        else if (line.startsWith("Y="))
            rect.moveTop(value.toInt());
        else if (line.startsWith("WIDTH="))
            rect.setWidth(value.toInt());
        else if (line.startsWith("HEIGHT="))
            rect.setHeight(value.toInt());
    }
    return rect;
}

QImage grab(WId window) {
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

bool paintsAFrame(WId window, QPoint at) {
    const QColor shown = grab(window).pixelColor(at);
    QDeadlineTimer deadline(kDeadlineMs);
    while (grab(window).pixelColor(at) == shown) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

void activate(WId window) {
    xdotool({"windowactivate", "--sync", QString::number(window)});
}

// Activates the window first because the keys go to whatever has the focus; --sync in activate
// holds the key press back until the window is active.
void pressKey(WId window, const QString &keys) {
    activate(window);
    xdotool({"key", "--clearmodifiers", keys});
}

void typeText(const QString &text) {
    if (!text.isEmpty())
        xdotool({"type", "--delay", "2", "--file", "-"}, text.toUtf8());
}

void moveMouse(WId window, QPoint at) {
    // The pointer is read back on the same connection, so the server has moved it once xdotool
    // returns. (With --sync, xdotool waits for a move, 15 s when the pointer is there already.)
    xdotool({"mousemove", "--window", QString::number(window), QString::number(at.x()),
             QString::number(at.y()), "getmouselocation"});
}

void mouseButton(const char *action, int button) {
    xdotool({QLatin1String(action), QString::number(button)});
}

void clickAt(WId window, QPoint at, int button) {
    moveMouse(window, at);
    xdotool({"click", QString::number(button)});
}

QStringList fakeTime(const QStringList &settings) {
    return QStringList{QStringLiteral("LD_PRELOAD=" MORVANTA_FAKETIME),
                       QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC=1")} +
           settings;
}

// Star n belongs to group n % 3, so star 4 is looked for in green and sets bit 2; a result of 5
// means red and yellow. Only an exact colour match counts, so blended edge pixels light nothing.
int litStarGroups(const QImage &window, int surfaceTop) {
    static const QColor groupColour[3] = {QColor(255, 0, 0), QColor(0, 255, 0),
                                          QColor(255, 255, 0)};
    const QRect firstShowing(QPoint(0, 0), kFirstSurface);
    int groups = 0;
    for (int index = 0; index < int(layout::kStars.size()); ++index) {
        const QPoint place = toPixels(layout::kStars[index].left, layout::kStars[index].top);
        if (!firstShowing.contains(place))
            continue;
        // Cut to the picture so that no pixel outside it is read; a star wholly outside leaves an
        // empty box and the loops do not run.
        const QRect box = QRect(place + QPoint(0, surfaceTop), QSize(30, 36)) & window.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (window.pixelColor(x, y) == groupColour[index % 3])
                    groups |= 1 << (index % 3);
            }
        }
    }
    return groups;
}

// The area must lie inside the picture, since its pixels are read without clipping.
QImage textMask(const QImage &window, const QRect &area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[window.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most)
            most = it.value(), background = it.key();
    }
    QImage mask(area.size(), QImage::Format_Mono);
    // A new QImage holds undefined pixels, and the loop below sets only the dark ones.
    mask.fill(0);
    const int backgroundLightness = qGray(background);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // With a background lightness of 200, a pixel of 99 is text (198 < 200) and one of 100
            // is not. On a black background nothing is.
            if (qGray(window.pixel(area.left() + x, area.top() + y)) * 2 < backgroundLightness)
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

// Compares only the part both sizes share, from the top left corner; a difference in size adds
// nothing to the count.
int differingPixels(const QImage &a, const QImage &b) {
    int differing = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

// Takes 51234 from a line like "VmRSS: 51234 kB". The result is -1 when the status cannot be
// opened, as for a process that is gone, or has no such line.
qint64 residentKilobytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 cpuNanoseconds(qint64 pid) {
    QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return -1;
    return schedstat.readAll().split(' ').first().toLongLong();
}

Program::Program(const QStringList &extraEnvironment, Errors errors) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Splits at the first equals sign only, so a value may contain others. Inserted after the
    // platform, so that a setting of the same name wins.
    for (const QString &setting : extraEnvironment)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process_.setProcessEnvironment(environment);
    // Forwarding only standard output leaves standard error in the process's buffer, where
    // errors() reads it.
    process_.setProcessChannelMode(errors == Errors::Kept ? QProcess::ForwardedOutputChannel
                                                          : QProcess::ForwardedChannels);
    process_.start(QStringLiteral(MORVANTA_BINARY), {});
}

Program::~Program() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kDeadlineMs);
    }
}

WId Program::passWelcome() {
    const WId box = waitForWindow(kWelcomeTitle);
    if (!box)
        return 0;
    pressKey(box, QStringLiteral("Return"));
    window_ = waitForWindow(kWindowTitle);
    if (!window_)
        return 0;
    // Holds only while the surface has its first size, hence before enlarge: a window 422 high
    // over a surface of 400 gives 22.
    menuBarHeight_ = geometry(window_).height() - kFirstSurface.height();
    // Ready for input once it has been painted and has the focus.
    QDeadlineTimer deadline(kDeadlineMs);
    // Waits for one surface pixel to show the expected colour; past the deadline it goes on and
    // still returns the window.
    while (grab(window_).pixelColor(onSurface({300, 0})) != QColor(255, 192, 255) &&
           !deadline.hasExpired())
        QTest::qWait(50);
    activate(window_);
    return window_;
}

WId Program::waitForOtherWindow(int deadlineMs) {
    QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        const QString found =
            xdotool({"search", "--onlyvisible", "--pid", QString::number(process_.processId())});
        for (const QString &id : found.split('\n', Qt::SkipEmptyParts)) {
            if (id.toULongLong() != window_)
                return id.toULongLong();
        }
        QTest::qWait(50);
    }
    return 0;
}

void Program::replaceText(QPoint surface, const QString &text) {
    const QPoint at = onSurface(surface);
    // One xdotool run does it all in order: the click gives the box the focus, ctrl+a selects its
    // text and BackSpace empties it, so an empty new text also works.
    xdotool({"mousemove", "--window", QString::number(window_), QString::number(at.x()),
             QString::number(at.y()), "click", "1", "key", "ctrl+a", "BackSpace"});
    typeText(text);
}

void Program::enlarge() {
    const QSize wanted = layout::fieldInPixels() + QSize(0, menuBarHeight_);
    xdotool({"windowsize", "--sync", QString::number(window_), QString::number(wanted.width()),
             QString::number(wanted.height())});
    // The new size may take a moment to show, so it is polled; later clicks rely on it.
    QDeadlineTimer deadline(kDeadlineMs);
    while (geometry(window_).size() != wanted && !deadline.hasExpired())
        QTest::qWait(50);
}

QString Program::howItEnded(int deadlineMs) {
    // It may have ended already, seen while the test waited on an event loop of its own.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(deadlineMs))
        return QStringLiteral("still running after %1 ms").arg(deadlineMs);
    // Asked before the exit code, which means something only after a normal exit.
    if (process_.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("crashed");
    if (process_.exitCode() != 0)
        return QStringLiteral("ended with status %1").arg(process_.exitCode());
    return {};
}

} // namespace morvanta::e2e
