#pragma once

#include "xdriver.h"

#include <QImage>
#include <QStringList>
#include <memory>

// What a real-window test does with the display, written once for every window system: X11 (Xvfb
// with openbox, driven with xdotool) and Wayland (headless sway, driven with swaymsg, wtype and
// grim; headless GNOME Shell, driven through its Eval method). The test runs inside the session
// that tests/e2e/xsession, waylandsession or gnomesession started, and the session says which it
// is.
namespace morvanta::e2e {

// Runs a tool of the session and returns what it wrote on its standard output.
QByteArray run(const QString &program, const QStringList &arguments);

// A window as its window system names it (an X window id, a sway container id).
using WindowId = quint64;

class Desktop {
public:
    virtual ~Desktop() = default;
    // The desktop of the session the test runs in: Wayland when WAYLAND_DISPLAY names a display
    // and DISPLAY does not, GNOME Shell's when XDG_CURRENT_DESKTOP says GNOME.
    static std::unique_ptr<Desktop> ofSession();

    // What the program needs in its environment to open its windows here.
    virtual QStringList programEnvironment() const = 0;
    // The windows in sight whose title matches the pattern (a regular expression).
    virtual QList<WindowId> visibleWindows(const QString &titlePattern) = 0;
    WindowId waitForWindow(const QString &titlePattern, int deadlineMs = kDeadlineMs);
    // The window's contents as the screen shows them.
    virtual QImage grab(WindowId window) = 0;
    // Gives the window the keyboard, and returns once it has it.
    virtual bool focus(WindowId window) = 0;
    // The window that has the keyboard (0 for none).
    virtual WindowId focusedWindow() = 0;
    // Keys pressed and released one after another, in xdotool's names ("Tab", "shift+Tab").
    virtual void pressKeys(const QStringList &keys) = 0;
    virtual void typeText(const QString &text) = 0;
    // Out of sight as users put windows there (minimised; sway's scratchpad), and back.
    virtual void hide(WindowId window) = 0;
    virtual void show(WindowId window) = 0;
    // The window's contents made this large (in the desktop's logical pixels), floating.
    virtual void resize(WindowId window, QSize size) = 0;
    // The notifications the desktop's notification service shows (none without one), oldest
    // first; the icon by its name.
    struct Notification {
        QString title, icon;
        bool operator==(const Notification &other) const {
            return title == other.title && icon == other.icon;
        }
    };
    virtual QList<Notification> notifications() { return {}; }
    // A click on the newest notification.
    virtual void clickNotification() {}

protected:
    // Waits until the window has the keyboard, after a request for it; false at the deadline.
    bool focusArrives(WindowId window);
};

} // namespace morvanta::e2e
