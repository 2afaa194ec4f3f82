#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace morvanta::testing {

// A key event as a window system delivers it: with its time, and marked as a repeat or not.
inline void sendKey(QWidget *to, QEvent::Type type, int key, bool repeated, quint64 at) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeated);
    event.setTimestamp(at);
    QApplication::sendEvent(to, &event);
}

// The ways a held key's repeats come: each a release and a press at one millisecond, marked as
// repeats ("pairs"), or not, as X11 sends them when Qt could not pair them ("unmarked"); or
// presses alone, marked, as other window systems send them ("presses").
inline const char *const kRepeatKinds[] = {"pairs", "unmarked", "presses"};

// A held key's repeats, 40 ms apart from `from` until before `until`, in one of those ways.
inline void sendRepeats(QWidget *to, int key, const QString &kind, quint64 from, quint64 until) {
    for (quint64 at = from; at < until; at += 40) {
        if (kind != "presses")
            sendKey(to, QEvent::KeyRelease, key, kind == "pairs", at);
        sendKey(to, QEvent::KeyPress, key, kind != "unmarked", kind == "presses" ? at + 7 : at);
    }
}

} // namespace morvanta::testing
