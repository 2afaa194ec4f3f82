/*
 * Swallows auto-repeated key events before a widget or its descendants see them, through one event
 * filter they share.
 */
#include "keyrepeats.h"

#include <QKeyEvent>
#include <QWidget>

namespace morvanta {

void KeyRepeatFilter::install(QWidget *widget) {
    auto *filter = new KeyRepeatFilter(widget);
    widget->installEventFilter(filter);
    for (QWidget *inside : widget->findChildren<QWidget *>())
        inside->installEventFilter(filter);
}

bool KeyRepeatFilter::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Returning true ends delivery here; a first press and the final release are not
        // auto-repeats and pass on.
        if (static_cast<QKeyEvent *>(event)->isAutoRepeat())
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace morvanta
