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

// Laid-out text drawn again and again onto a plain colour that changes on every frame, as a
// shaded control's caption is. Blending each glyph anew is most of what such a frame costs, yet
// each pixel's result depends only on how much of it each glyph over it covers (and in which
// face), the text's colour and the colour beneath. So at whole-number scales the text is kept as
// a map of those coverages per device pixel, and for each pair of colours the colour each
// coverage gives is learnt from the painter's own drawing of the text onto the device, in the
// first frames that pair is met; after that a frame is a lookup for each pixel the glyphs cover,
// written straight into the image the painter draws on. Whatever
// cannot be proved that way (a scale between whole numbers, text drawn in coloured subpixels, a
// device that is not a plain image, a colour with transparency, a result found not to follow the
// map) is drawn glyph by glyph, as before.
class TextStamp {
public:
    // The glyphs to draw, placed relative to the origin draw() is given.
    void setGlyphs(const QList<QGlyphRun> &glyphs);
    const QList<QGlyphRun> &glyphs() const { return glyphs_; }
    // Draws the glyphs at origin (logical) in text, onto ground: the plain colour that the painter
    // has just filled beneath them.
    void draw(QPainter &painter, const QPoint &origin, const QColor &text, const QColor &ground);
    // Frames drawn from what was learnt (for tests that must know the cheap way is taken).
    int framesStamped() const { return framesStamped_; }

private:
    // What each entry of the map gives for one pair of colours.
    struct Colours {
        QVector<QRgb> of;
        std::vector<quint8> known;
    };

    void drawGlyphs(QPainter &painter, const QPoint &origin, const QColor &text) const;
    bool prepareMap(int ratio, QImage::Format format);
    bool drawMap(const QRect &logical, int ratio);
    Colours &coloursFor(const QColor &text, const QColor &ground);
    quint16 entryFor(quint32 layers);
    void stamp(QImage &device, const QRect &target, const QRegion &painted, const Colours &colours);
    void learn(Colours &colours, const QImage &device, const QRect &target, const QRegion &painted);

    QList<QGlyphRun> glyphs_;
    // The faces met so far, and an entry for each sequence of (face, coverage) a pixel was found
    // blended with (none: the ground), kept from text to text.
    QList<QRawFont> fonts_;
    QHash<quint32, quint16> entryOf_;
    // Each device pixel's entry, for one scale and pixel format; where it starts relative to the
    // origin (logical pixels); the entries it holds, each once.
    QImage map_;
    QPoint mapOrigin_;
    std::vector<quint16> entries_;
    int mapRatio_ = 0;
    QImage::Format mapFormat_ = QImage::Format_Invalid;
    bool mapReady_ = false;
    // Where glyphs cover the map: a stretch of a row, and its entries from spanEntries_[first].
    struct Span {
        int y, x, length, first;
    };
    std::vector<Span> spans_;
    std::vector<quint16> spanEntries_;
    // By the pair of colours (text, ground).
    QHash<quint64, Colours> colours_;
    // Once a result is found not to follow the coverage, only glyphs are drawn.
    bool unprovable_ = false;
    int framesStamped_ = 0;
};

} // namespace morvanta
