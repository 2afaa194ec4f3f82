#include "textstamp.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace morvanta {

namespace {

// Room around the glyphs' boxes for antialiasing; a map whose edge is touched is not used.
constexpr int kRoom = 2;
// More pairs of colours than a colour cycle (51 steps) in two colour groups has.
constexpr int kMostPairs = 128;
// Faces in one text, and entries (sequences of coverages met) kept before starting afresh.
constexpr int kMostFaces = 254;
constexpr int kMostEntries = 0xF000;

bool isWhole(qreal value) {
    return value == std::floor(value);
}

// The ratio of a transform that only scales by a whole number and moves by whole pixels, else 0.
int wholeScale(const QTransform &transform) {
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() ||
        transform.m11() < 1 || !isWhole(transform.m11()) || !isWhole(transform.dx()) ||
        !isWhole(transform.dy()))
        return 0;
    return int(transform.m11());
}

// The image the painter draws into, when the text can be stamped onto it.
QImage *stampableDevice(QPainter &painter, const QColor &text, const QColor &ground) {
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || text.alpha() != 255 ||
        ground.alpha() != 255 || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    if (!image->isDetached())
        return nullptr;
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
               ? image
               : nullptr;
}

// The device pixels the painter may touch now.
QRegion paintedRegion(QPainter &painter, const QImage &device) {
    QRegion painted = painter.paintEngine()->systemClip();
    if (painted.isEmpty())
        painted = QRegion(device.rect());
    if (painter.hasClipping())
        painted &= painter.deviceTransform().map(painter.clipRegion());
    return painted & device.rect();
}

const QRgb *pixels(const QImage &image, int y) {
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

} // namespace

void TextStamp::setGlyphs(const QList<QGlyphRun> &glyphs) {
    glyphs_ = glyphs;
    mapReady_ = false;
}

void TextStamp::draw(QPainter &painter, const QPoint &origin, const QColor &text,
                     const QColor &ground) {
    QImage *device = unprovable_ ? nullptr : stampableDevice(painter, text, ground);
    const QTransform toDevice = painter.deviceTransform();
    const int ratio = wholeScale(toDevice);
    if (!device || !ratio || !prepareMap(ratio, device->format())) {
        drawGlyphs(painter, origin, text);
        return;
    }
    Colours &colours = coloursFor(text, ground);
    const QRect target(toDevice.map(origin + mapOrigin_), map_.size());
    const bool allKnown = std::all_of(entries_.cbegin(), entries_.cend(),
                                      [&](quint16 entry) { return colours.known[entry]; });
    const QRegion painted = paintedRegion(painter, *device);
    if (allKnown) {
        stamp(*device, target, painted, colours);
        return;
    }
    drawGlyphs(painter, origin, text);
    learn(colours, *device, target, painted);
}

void TextStamp::drawGlyphs(QPainter &painter, const QPoint &origin, const QColor &text) const {
    painter.setPen(text);
    for (const QGlyphRun &run : glyphs_)
        painter.drawGlyphRun(origin, run);
}

TextStamp::Colours &TextStamp::coloursFor(const QColor &text, const QColor &ground) {
    if (colours_.size() >= kMostPairs)
        colours_.clear();
    Colours &colours = colours_[quint64(text.rgba()) << 32 | ground.rgba()];
    if (colours.of.size() < entryOf_.size()) {
        colours.of.resize(entryOf_.size());
        colours.known.resize(size_t(entryOf_.size()), 0);
    }
    return colours;
}

bool TextStamp::prepareMap(int ratio, QImage::Format format) {
    if (mapReady_ && ratio == mapRatio_ && format == mapFormat_)
        return !map_.isNull();
    if (format != mapFormat_ || entryOf_.size() > kMostEntries) {
        colours_.clear();
        entryOf_.clear();
        fonts_.clear();
    }
    mapReady_ = true;
    mapRatio_ = ratio;
    mapFormat_ = format;
    QRectF bounds;
    for (const QGlyphRun &run : glyphs_)
        bounds |= run.boundingRect();
    if (bounds.isEmpty() ||
        !drawMap(bounds.toAlignedRect().adjusted(-kRoom, -kRoom, kRoom, kRoom), ratio)) {
        map_ = QImage();
        entries_.clear();
        return false;
    }
    return true;
}

quint16 TextStamp::entryFor(quint32 layers) {
    const auto found = entryOf_.constFind(layers);
    if (found != entryOf_.constEnd())
        return *found;
    const auto entry = quint16(entryOf_.size());
    entryOf_.insert(layers, entry);
    return entry;
}

bool TextStamp::drawMap(const QRect &logical, int ratio) {
    // Each glyph drawn on its own over transparency (where no colour correction applies): each
    // pixel's opacity is how much of it the glyph covers. A pixel's entry is the sequence of
    // (face, coverage) it is blended with, in the order the glyphs are drawn: one or two layers.
    QImage probe(logical.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    const int width = probe.width(), height = probe.height();
    std::vector<quint32> layers(size_t(width) * size_t(height));
    for (const QGlyphRun &run : glyphs_) {
        // Each face's glyphs may be blended their own way (with or without gamma correction).
        qsizetype face = fonts_.indexOf(run.rawFont());
        if (face < 0) {
            face = fonts_.size();
            fonts_.append(run.rawFont());
        }
        if (face >= kMostFaces)
            return false;
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QGlyphRun glyph = run;
            glyph.setGlyphIndexes({indexes[i]});
            glyph.setPositions({positions[i]});
            probe.fill(Qt::transparent);
            {
                QPainter painter(&probe);
                painter.translate(-logical.topLeft());
                painter.setPen(Qt::white);
                painter.drawGlyphRun(QPointF(0, 0), glyph);
            }
            for (int y = 0; y < height; ++y) {
                const QRgb *from = pixels(probe, y);
                quint32 *pixelLayers = layers.data() + size_t(y) * size_t(width);
                for (int x = 0; x < width; ++x) {
                    const int coverage = qAlpha(from[x]);
                    if (!coverage)
                        continue;
                    // Coloured: drawn in subpixels, which a coverage cannot hold. At the edge:
                    // the glyph may reach beyond the map. Under three glyphs: too rare to keep.
                    if (qRed(from[x]) != coverage || qGreen(from[x]) != coverage ||
                        qBlue(from[x]) != coverage || x == 0 || y == 0 || x == width - 1 ||
                        y == height - 1 || pixelLayers[x] > 0xFFFF)
                        return false;
                    pixelLayers[x] =
                        pixelLayers[x] << 16 | quint32(face + 1) << 8 | quint32(coverage);
                }
            }
        }
    }
    if (map_.size() != probe.size())
        map_ = QImage(probe.size(), QImage::Format_Grayscale16);
    QImage &map = map_;
    entries_.clear();
    for (int y = 0; y < height; ++y) {
        auto *entry = reinterpret_cast<quint16 *>(map.scanLine(y));
        const quint32 *pixelLayers = layers.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // Entries are numbered in 16 bits (the next map starts them afresh).
            if (entryOf_.size() > 0xFFFF)
                return false;
            entry[x] = entryFor(pixelLayers[x]);
        }
    }
    std::vector<bool> used(size_t(entryOf_.size()));
    for (int y = 0; y < height; ++y) {
        const auto *entry = reinterpret_cast<const quint16 *>(map.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!used[entry[x]]) {
                used[entry[x]] = true;
                entries_.push_back(entry[x]);
            }
        }
    }
    mapOrigin_ = logical.topLeft();
    // The stretches of each row that glyphs cover: all a frame writes.
    const quint16 ground = entryFor(0);
    spans_.clear();
    spanEntries_.clear();
    for (int y = 0; y < height; ++y) {
        const auto *entry = reinterpret_cast<const quint16 *>(map_.constScanLine(y));
        for (int x = 0; x < width;) {
            if (entry[x] == ground) {
                ++x;
                continue;
            }
            Span span{y, x, 0, int(spanEntries_.size())};
            for (; x < width && entry[x] != ground; ++x)
                spanEntries_.push_back(entry[x]);
            span.length = x - span.x;
            spans_.push_back(span);
        }
    }
    return true;
}

void TextStamp::stamp(QImage &device, const QRect &target, const QRegion &painted,
                      const Colours &colours) {
    // Written straight into the device: the ground beneath is already there, and only the
    // pixels the glyphs cover change.
    const QRgb *of = colours.of.constData();
    auto *bits = const_cast<uchar *>(device.constBits());
    const qsizetype stride = device.bytesPerLine();
    for (const QRect &part : painted.intersected(target)) {
        const QRect inMap = part.translated(-target.topLeft());
        for (const Span &span : spans_) {
            if (span.y < inMap.top() || span.y > inMap.bottom())
                continue;
            const int from = std::max(span.x, inMap.left());
            const int to = std::min(span.x + span.length, inMap.right() + 1);
            auto *line =
                reinterpret_cast<QRgb *>(bits + (target.y() + span.y) * stride) + target.x();
            const quint16 *entry = spanEntries_.data() + span.first - span.x;
            for (int x = from; x < to; ++x)
                line[x] = of[entry[x]];
        }
    }
    ++framesStamped_;
}

void TextStamp::learn(Colours &colours, const QImage &device, const QRect &target,
                      const QRegion &painted) {
    QRgb *of = colours.of.data();
    quint8 *known = colours.known.data();
    for (const QRect &part : painted.intersected(target)) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb *drawn = pixels(device, y);
            const auto *entries =
                reinterpret_cast<const quint16 *>(map_.constScanLine(y - target.y())) - target.x();
            for (int x = part.left(); x <= part.right(); ++x) {
                const quint16 entry = entries[x];
                if (!known[entry]) {
                    known[entry] = 1;
                    of[entry] = drawn[x];
                } else if (of[entry] != drawn[x]) {
                    // Not what the map says (coloured subpixels, a ground that is not plain):
                    // nothing learnt can be trusted.
                    unprovable_ = true;
                    colours_.clear();
                    return;
                }
            }
        }
    }
}

} // namespace morvanta
