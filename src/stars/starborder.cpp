#include "starborder.h"

#include "star.h"
#include "widgets/controls.h"

namespace morvanta {

void StarBorder::reset() {
    tick_ = 0;
    for (int i = 0; i < stars_.size(); ++i)
        setForeColour(stars_[i], kStarGroupColours[starGroup(i)]);
}

void StarBorder::starTick() {
    // The count runs 1 … star count; a multiple of 3, so the groups take turns without a break.
    if (tick_ == stars_.size())
        tick_ = 0;
    ++tick_;
    for (Star *star : stars_)
        star->setLit(false);
    // tick 1 lights the red group (index % 3 == 0), tick 2 green, tick 3 yellow.
    const int lit = (tick_ + 2) % 3;
    for (int i = 0; i < stars_.size(); ++i) {
        if (starGroup(i) == lit)
            stars_[i]->setLit(true);
    }
}

} // namespace morvanta
