#include "panelrim.h"

#include <QPainter>

namespace morvanta {

namespace {

// Whether line a and line b of a strip (columns when it runs across, else rows) hold the same
// pixels.
bool sameLines(const QImage &strip, int a, int b, bool across) {
    if (across) {
        for (int y = 0; y < strip.height(); ++y) {
            if (strip.pixel(a, y) != strip.pixel(b, y))
                return false;
        }
        return true;
    }
    return std::equal(strip.constScanLine(a), strip.constScanLine(a) + strip.bytesPerLine(),
                      strip.constScanLine(b));
}

} // namespace

PanelRim::PanelRim(const QImage &drawn, int width, int ratio) : ratio_(ratio) {
    // Kept, and drawn, in device pixels.
    QImage panel = drawn;
    panel.setDevicePixelRatio(1);
    const int deep = width * ratio, w = panel.width(), h = panel.height();
    edges_[0] = edgeOf(panel.copy(0, 0, w, deep), {0, 0}, true);
    edges_[1] = edgeOf(panel.copy(0, h - deep, w, deep), {0, h - deep}, true);
    edges_[2] = edgeOf(panel.copy(0, deep, deep, h - 2 * deep), {0, deep}, false);
    edges_[3] = edgeOf(panel.copy(w - deep, deep, deep, h - 2 * deep), {w - deep, deep}, false);
}

PanelRim::Edge PanelRim::edgeOf(const QImage &strip, const QPoint &at, bool across) {
    Edge edge;
    edge.at = at;
    edge.across = across;
    // The longest stretch of lines that repeat one line.
    const int lines = across ? strip.width() : strip.height();
    int bestStart = 0, bestLength = 1;
    for (int start = 0; start < lines;) {
        int end = start + 1;
        while (end < lines && sameLines(strip, start, end, across))
            ++end;
        if (end - start > bestLength) {
            bestStart = start;
            bestLength = end - start;
        }
        start = end;
    }
    if (bestLength < 2) {
        edge.head = strip;
        return edge;
    }
    const auto part = [&](int from, int count) {
        return across ? strip.copy(from, 0, count, strip.height())
                      : strip.copy(0, from, strip.width(), count);
    };
    edge.head = part(0, bestStart);
    edge.line = part(bestStart, 1);
    edge.repeats = bestLength;
    edge.tail = part(bestStart + bestLength, lines - bestStart - bestLength);
    return edge;
}

void PanelRim::draw(QPainter &painter) const {
    // In device pixels, one to one (the painter moves by whole device pixels at a whole-number
    // scale).
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio_, 1.0 / ratio_), true);
    for (const Edge &edge : edges_)
        drawEdge(painter, edge);
    painter.restore();
}

void PanelRim::drawEdge(QPainter &painter, const Edge &edge) {
    painter.drawImage(edge.at, edge.head);
    if (edge.line.isNull())
        return;
    const QPoint step = edge.across ? QPoint(1, 0) : QPoint(0, 1);
    const int headLength = edge.across ? edge.head.width() : edge.head.height();
    const QPoint lineAt = edge.at + step * headLength;
    const QSize repeated = edge.across ? QSize(edge.repeats, edge.line.height())
                                       : QSize(edge.line.width(), edge.repeats);
    painter.drawImage(QRect(lineAt, repeated), edge.line);
    painter.drawImage(lineAt + step * edge.repeats, edge.tail);
}

} // namespace morvanta
