/*
 * Picks text colours by contrast, computed from each colour's relative luminance.
 */
#include "readabletext.h"

#include <algorithm>
#include <cmath>

namespace morvanta {

namespace {

constexpr qreal kReadable = 4.5;

qreal relativeLuminance(const QColor &colour) {
    const auto linear = [](qreal channel) {
        // Undoes the sRGB curve, since luminance adds up only in linear light.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

qreal contrast(const QColor &a, const QColor &b) {
    const qreal la = relativeLuminance(a), lb = relativeLuminance(b);
    // Lighter over darker, so argument order does not matter; white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &themeText) {
    if (contrast(background, themeText) >= kReadable)
        return themeText;
    const QColor black(Qt::black), white(Qt::white);
    // The two contrasts multiply to 21, so the larger is at least 4.58, above kReadable.
    return contrast(background, black) >= contrast(background, white) ? black : white;
}

} // namespace morvanta
