#pragma once

#include <QColor>

#include "textstamp.h"

namespace morvanta {

// What a control coloured anew on every frame holds: the colour the clock last gave it (until
// then its palette's background) and the stamp its text is drawn with.
template <typename Control> class Shaded : public Control {
public:
    using Control::Control;

    QColor backgroundColour() const {
        return shaded_ ? background_ : this->palette().color(this->backgroundRole());
    }
    // Frames whose text was stamped rather than blended glyph by glyph.
    int framesStamped() const { return stamp_.framesStamped(); }

protected:
    bool shaded_ = false;
    QColor background_;
    TextStamp stamp_;
};

} // namespace morvanta
