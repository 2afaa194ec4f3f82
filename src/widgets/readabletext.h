#pragma once

#include <QColor>

namespace morvanta {

// The text colour to draw on a background the program chooses: the theme's own wherever it can be
// read there (a contrast of 4.5:1 or more, as readable text asks for), else black or white,
// whichever stands out more. A dark theme's light text on the clock's light backgrounds is
// unreadable; black there reads at 5.7:1 or better. On a light theme nothing changes.
QColor readableOn(const QColor &background, const QColor &themeText);

// The contrast between two colours, from 1 (none) to 21 (black on white).
qreal contrast(const QColor &a, const QColor &b);

} // namespace morvanta
