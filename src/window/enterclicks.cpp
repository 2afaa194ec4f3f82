/*
 * Turns a Return or Enter press on a watched button into a click and consumes the key.
 */
#include "enterclicks.h"

#include <QKeyEvent>
#include <QPushButton>

namespace morvanta {

void EnterClicks::watch(QPushButton *button) {
    button->installEventFilter(this);
}

bool EnterClicks::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad's Enter carries KeypadModifier, so that one is let through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    static_cast<QPushButton *>(watched)->click();
    return true;
}

} // namespace morvanta
