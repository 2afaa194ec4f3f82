#include "dots.h"

#include "runtime/twips.h"

#include <algorithm>
#include <cmath>

namespace morvanta {

namespace {

// Sets every pixel whose centre lies within the circle, clipped to the image. Plain row spans
// are much cheaper than a painter for one small dot.
void fillDisc(QImage &image, QPointF centre, qreal radius, QRgb colour) {
    const int top = std::max(0, int(std::floor(centre.y() - radius)));
    const int bottom = std::min(image.height() - 1, int(std::ceil(centre.y() + radius)));
    for (int y = top; y <= bottom; ++y) {
        const qreal dy = y + 0.5 - centre.y();
        if (dy * dy > radius * radius)
            continue;
        const qreal half = std::sqrt(radius * radius - dy * dy);
        const int left = std::max(0, int(std::ceil(centre.x() - half - 0.5)));
        const int right = std::min(image.width() - 1, int(std::floor(centre.x() + half - 0.5)));
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row + std::min(left, right + 1), row + right + 1, colour);
    }
}

} // namespace

QRect paintDot(QImage &image, Dot dot, DotPen pen) {
    // Placed and sized in the image's own pixels: at a scale such as 1.5 the pointer moves by
    // device pixels, and a dot a whole number of them across, on each position it passes, keeps a
    // slow stroke as continuous as at 1.
    const qreal ratio = image.devicePixelRatio();
    const QPointF at = twipsToPixels(QPointF(dot.x, dot.y)) * ratio;
    // The pointer is always on a whole device pixel; arithmetic and the place's single precision
    // may have left it a hair short.
    constexpr qreal kHair = 1e-3;
    const QPoint pointed(int(std::floor(at.x() + kHair)), int(std::floor(at.y() + kHair)));
    const int diameter = std::max(int(std::lround(std::max<int>(pen.width, 1) * ratio)), 1);
    const qreal offset = diameter % 2 ? 0.5 : 0.0;
    fillDisc(image, QPointF(pointed.x() + offset, pointed.y() + offset), diameter / 2.0,
             pen.colour);
    const int reach = diameter / 2 + 1;
    return QRect(pointed - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

void DotRecord::append(Dot dot, DotPen pen) {
    if (pens_.empty() || !(pens_.back().pen == pen))
        pens_.push_back({dots_.size(), pen});
    dots_.push_back(dot);
}

} // namespace morvanta
