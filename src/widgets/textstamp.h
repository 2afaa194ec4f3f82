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

// Text drawn again and again onto a plain background whose colour changes every frame (a shaded
// control's caption). Blending its glyphs anew was most of such a frame's cost, yet a device
// pixel's colour depends only on how the glyphs cover it and on the two colours: so at
// whole-number scales the text is kept as a coverage map, and each coverage's colour is learnt
// once per pair of colours from the painter's own drawing. What cannot be learnt that way (a scale
// between whole numbers, another device, a transparent colour, text in coloured subpixels) is
// drawn glyph by glyph. Figures: docs/performance.md.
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
