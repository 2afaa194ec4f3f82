/*
 * A change of state only schedules a repaint, which draws nothing for a dark star.
 */
#include "star.h"

namespace morvanta {

void Star::setLit(bool lit) {
    if (lit == lit_)
        return;
    lit_ = lit;
    setAttribute(Qt::WA_TransparentForMouseEvents, !lit);
    update();
}

void Star::paintEvent(QPaintEvent *event) {
    if (lit_)
        QLabel::paintEvent(event);
}

} // namespace morvanta
