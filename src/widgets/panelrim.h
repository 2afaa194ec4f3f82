#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace morvanta {

// The rim of a panel (its frame and rounded corners, drawn over transparency) kept for drawing
// again over whatever lies beneath: four edge strips, each kept as its two ends and the one line
// its long middle repeats, so that a rim costs a few hundred bytes at any whole-number scale.
class PanelRim {
public:
    PanelRim() = default;
    // From the whole panel drawn over transparency at a whole-number scale: the strips `width`
    // logical pixels deep along its edges.
    PanelRim(const QImage &drawn, int width, int ratio);
    // Drawn where the panel was, the painter in the panel's logical pixels.
    void draw(QPainter &painter) const;

private:
    // Where an edge goes (device pixels) and where its pieces are in pieces_.
    struct Edge {
        QPoint at;
        QRect head, line, tail;
        int repeats = 0;
        bool across = true; // along the top or bottom (else down a side)
    };
    struct Pieces {
        QImage head, line, tail;
    };
    static Pieces edgeOf(const QImage &strip, const QPoint &at, bool across, Edge &edge);
    void drawEdge(QPainter &painter, const Edge &edge) const;

    Edge edges_[4];
    QImage pieces_;
    int ratio_ = 1;
};

} // namespace morvanta
