#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QVector>
#include <vector>

class QPainter;
class QRegion;

namespace morvanta {

// Laid-out text drawn again and again onto a plain background whose colour changes on every
// frame, as a shaded control's caption is. Blending each glyph anew is most of what such a frame
// costs, yet a device pixel's colour depends only on its coverage (how much of it each glyph over
// it covers, and in which face: faces blend with or without gamma correction), the text colour
// and the background colour.
//
// So at whole-number scales the text is kept as a coverage map: for each device pixel an index
// into the coverages met so far. For each pair of colours a lookup table gives the colour each
// coverage comes out as, learnt from the painter's own drawing of the glyphs in the first frame
// that pair is met. From then on a frame fills a layer of its own, the map's size, with the
// background and the covered pixels' colours, and draws that layer.
//
// What it relies on beyond drawing through the painter: that a painter on a widget draws with the
// raster engine into an image (the window's backing store), which a learning frame reads back, at
// once, where the painter may have drawn (QPaintEngine::paintDevice and systemClip). Whatever
// cannot be proved that way is drawn glyph by glyph: a scale between whole numbers, another kind
// of device, a colour with transparency, and, for good, any learnt colour that does not follow the
// coverage map (text drawn in coloured subpixels, a background that is not plain).
class TextStamp {
public:
    // The glyphs to draw, placed relative to the origin draw() is given.
    void setGlyphs(const QList<QGlyphRun> &glyphs);
    const QList<QGlyphRun> &glyphs() const { return glyphs_; }
    // Draws the glyphs at origin (logical) in text, onto background: the plain colour that the
    // painter has just filled beneath them.
    void draw(QPainter &painter, const QPoint &origin, const QColor &text,
              const QColor &background);
    // Frames drawn from a lookup table (for tests that must know the cheap way is taken).
    int framesStamped() const { return framesStamped_; }

private:
    // For one pair of colours, the colour each coverage comes out as, where known.
    struct LookupTable {
        QVector<QRgb> colour;
        std::vector<quint8> known;
    };
    // A stretch of a row of the map that glyphs cover, and its coverages from spanIndexes_[first].
    struct Span {
        int y, x, length, first;
    };

    void drawGlyphs(QPainter &painter, const QPoint &origin, const QColor &text) const;
    bool prepareCoverage(int ratio, QImage::Format format);
    bool measureCoverage(const QRect &logical, int ratio, std::vector<quint32> &layers);
    bool indexCoverage(const std::vector<quint32> &layers, const QSize &size);
    void findSpans();
    quint16 indexOf(quint32 layers);
    LookupTable &tableFor(const QColor &text, const QColor &background);
    bool knowsAll(const LookupTable &table) const;
    void learn(LookupTable &table, const QImage &device, const QRect &target,
               const QRegion &painted);
    void stamp(QPainter &painter, const QPoint &at, const LookupTable &table);

    QList<QGlyphRun> glyphs_;
    // The faces met so far, and an index for each sequence of (face, coverage) that a pixel was
    // found to be blended with (none: the background), kept from text to text.
    QList<QRawFont> faces_;
    QHash<quint32, quint16> indexes_;
    // Each device pixel's coverage index, for one scale and pixel format; where the map starts
    // relative to the origin (logical pixels); the indexes it holds, each once; where glyphs
    // cover it.
    QImage coverage_;
    QPoint coverageOrigin_;
    std::vector<quint16> indexesUsed_;
    std::vector<Span> spans_;
    std::vector<quint16> spanIndexes_;
    quint16 backgroundIndex_ = 0;
    int coverageRatio_ = 0;
    QImage::Format coverageFormat_ = QImage::Format_Invalid;
    bool coverageReady_ = false;
    // What a stamped frame draws: the background with the covered pixels' colours.
    QImage layer_;
    // By the pair of colours (text, background).
    QHash<quint64, LookupTable> tables_;
    bool unprovable_ = false;
    int framesStamped_ = 0;
};

} // namespace morvanta
