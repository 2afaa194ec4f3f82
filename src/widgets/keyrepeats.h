#pragma once

#include <QObject>

class QWidget;

namespace morvanta {

// Keeps a held key's repeats away from a widget and everything in it. Boxes that open one after
// another (the alarm's, within a frame of each other) would otherwise each be answered by the
// next repeat of the key that closed the first: one press must be one answer.
//
// A repeat is what the window system marks as one; and, on X11, also a press that comes at the
// very millisecond its key was released: X sends each repeat as such a pair, and Qt marks the
// pair only when the press is already waiting behind the release. (Keys sent with no time at all,
// as some virtual keyboards send them, are never taken for such a pair.)
class KeyRepeatFilter : public QObject {
    Q_OBJECT
public:
    // Filters the widget and the widgets it holds now; the filter belongs to the widget.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace morvanta
