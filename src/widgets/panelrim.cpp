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
    const Pieces pieces[4] = {
        edgeOf(panel.copy(0, 0, w, deep), {0, 0}, true, edges_[0]),
        edgeOf(panel.copy(0, h - deep, w, deep), {0, h - deep}, true, edges_[1]),
        edgeOf(panel.copy(0, deep, deep, h - 2 * deep), {0, deep}, false, edges_[2]),
        edgeOf(panel.copy(w - deep, deep, deep, h - 2 * deep), {w - deep, deep}, false, edges_[3])};
    // All the pieces side by side in one image: one allocation per rim, not twelve.
    int piecesWidth = 0, piecesHeight = 0;
    for (const Pieces &edge : pieces) {
        for (const QImage &piece : {edge.head, edge.line, edge.tail}) {
            piecesWidth += piece.width();
            piecesHeight = std::max(piecesHeight, piece.height());
        }
    }
    pieces_ = QImage(std::max(piecesWidth, 1), std::max(piecesHeight, 1), panel.format());
    pieces_.fill(Qt::transparent);
    QPainter painter(&pieces_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int x = 0;
    const auto place = [&](const QImage &piece) {
        painter.drawImage(x, 0, piece);
        const QRect where(x, 0, piece.width(), piece.height());
        x += piece.width();
        return where;
    };
    for (int i = 0; i < 4; ++i) {
        edges_[i].head = place(pieces[i].head);
        edges_[i].line = place(pieces[i].line);
        edges_[i].tail = place(pieces[i].tail);
    }
}

PanelRim::Pieces PanelRim::edgeOf(const QImage &strip, const QPoint &at, bool across, Edge &edge) {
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
    if (bestLength < 2)
        return {strip, {}, {}};
    const auto part = [&](int from, int count) {
        return across ? strip.copy(from, 0, count, strip.height())
                      : strip.copy(0, from, strip.width(), count);
    };
    edge.repeats = bestLength;
    return {part(0, bestStart), part(bestStart, 1),
            part(bestStart + bestLength, lines - bestStart - bestLength)};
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

void PanelRim::drawEdge(QPainter &painter, const Edge &edge) const {
    // (An empty source would mean the whole image to drawImage.)
    if (!edge.head.isEmpty())
        painter.drawImage(edge.at, pieces_, edge.head);
    if (edge.line.isEmpty())
        return;
    const QPoint step = edge.across ? QPoint(1, 0) : QPoint(0, 1);
    const int headLength = edge.across ? edge.head.width() : edge.head.height();
    const QPoint lineAt = edge.at + step * headLength;
    const QSize repeated = edge.across ? QSize(edge.repeats, edge.line.height())
                                       : QSize(edge.line.width(), edge.repeats);
    painter.drawImage(QRect(lineAt, repeated), pieces_, edge.line);
    if (!edge.tail.isEmpty())
        painter.drawImage(lineAt + step * edge.repeats, pieces_, edge.tail);
}

} // namespace morvanta
