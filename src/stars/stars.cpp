#include "stars.h"

#include <QLabel>

namespace morvanta {

void Stars::starTick() {
    if (tick_ == kStarCount)
        tick_ = 0;
    ++tick_;
    for (QLabel *star : stars_)
        star->setVisible(false);
    // tick 1 lights the red group (index % 3 == 0), tick 2 green, tick 3 yellow.
    const int lit = (tick_ + 2) % 3;
    for (int i = 0; i < stars_.size(); ++i) {
        if (starGroup(i) == lit)
            stars_[i]->setVisible(true);
    }
}

} // namespace morvanta
