#pragma once

#include <QObject>

class QWidget;

namespace morvanta {

// Keeps a held key's repeats away from a widget and everything in it. Boxes that open one after
// another (the alarm's, within a frame of each other) would otherwise each be answered by the
// next repeat of the key that closed the first: one press must be one answer.
class KeyRepeatFilter : public QObject {
    Q_OBJECT
public:
    // Filters the widget and the widgets it holds now; the filter belongs to the widget.
    static void install(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace morvanta
