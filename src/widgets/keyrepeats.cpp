/*
 * One filter serves the widget and its present descendants, so a release seen in one is matched
 * against a press in another; widgets added later are not covered.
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
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat())
        return true;
    if (type == QEvent::KeyRelease) {
        // A release at 5000 ms makes a press of the same key at 5000 a repeat; one at 5001 passes.
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
        return false;
    }
    // A key sent without a time (a virtual keyboard's, at 0) says nothing by its time.
    return key->timestamp() != 0 && key->key() == releasedKey_ && key->timestamp() == releasedAt_;
}

} // namespace morvanta
