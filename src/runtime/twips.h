#pragma once

#include <QPointF>
#include <QRect>

namespace morvanta {

// Places and sizes on the window are written in twips: 1440 to the inch, 15 to the logical pixel
// at 96 dots per inch. Qt's own high-DPI scaling takes it from logical pixels on.
constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left, top, width, height;
};

inline QRect toPixels(const TwipsRect &r) {
    return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
                 r.height / kTwipsPerPixel);
}
inline QPoint toPixels(int x, int y) {
    return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel);
}
inline QPointF toTwips(const QPointF &pixels) {
    return pixels * kTwipsPerPixel;
}
inline QPointF twipsToPixels(const QPointF &twips) {
    return twips / kTwipsPerPixel;
}

} // namespace morvanta
