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
constexpr int kCoverages = 256;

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
                                      [&](int entry) { return colours.known[entry]; });
    if (allKnown) {
        stamp(painter, target, colours);
        return;
    }
    drawGlyphs(painter, origin, text);
    learn(colours, *device, target, paintedRegion(painter, *device));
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
    if (colours.of.isEmpty()) {
        colours.of.resize(entryCount());
        colours.known.resize(entryCount());
    }
    return colours;
}

bool TextStamp::prepareMap(int ratio, QImage::Format format) {
    if (mapReady_ && ratio == mapRatio_ && format == mapFormat_)
        return !map_.isNull();
    if (format != mapFormat_)
        colours_.clear();
    mapReady_ = true;
    mapRatio_ = ratio;
    mapFormat_ = format;
    QRectF bounds;
    for (const QGlyphRun &run : glyphs_)
        bounds |= run.boundingRect();
    const bool drawn =
        !bounds.isEmpty() &&
        drawMap(bounds.toAlignedRect().adjusted(-kRoom, -kRoom, kRoom, kRoom), ratio);
    if (!drawn) {
        map_ = QImage();
        sharedPixels_ = 0;
        entries_.clear();
    }
    // What was learnt of the pixels that glyphs shared belongs to the old map.
    for (Colours &colours : colours_) {
        colours.of.resize(entryCount());
        colours.known.resize(coverageEntries());
        colours.known.resize(entryCount(), false);
    }
    return drawn;
}

bool TextStamp::drawMap(const QRect &logical, int ratio) {
    // Each glyph drawn on its own over transparency (where no colour correction applies): each
    // pixel's opacity is how much of it the glyph covers.
    QImage probe(logical.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    QImage map(probe.size(), QImage::Format_Grayscale16);
    map.fill(0);
    std::vector<quint8> glyphsOver(size_t(map.width()) * size_t(map.height()));
    const int lastX = probe.width() - 1, lastY = probe.height() - 1;
    for (const QGlyphRun &run : glyphs_) {
        // Each face's glyphs may be blended their own way (with or without gamma correction).
        qsizetype face = fonts_.indexOf(run.rawFont());
        if (face < 0) {
            face = fonts_.size();
            fonts_.append(run.rawFont());
        }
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
            for (int y = 0; y <= lastY; ++y) {
                const QRgb *from = pixels(probe, y);
                auto *to = reinterpret_cast<quint16 *>(map.scanLine(y));
                for (int x = 0; x <= lastX; ++x) {
                    const int coverage = qAlpha(from[x]);
                    if (!coverage)
                        continue;
                    // Coloured: drawn in subpixels, which a coverage cannot hold. At the edge:
                    // the glyph may reach beyond the map.
                    if (qRed(from[x]) != coverage || qGreen(from[x]) != coverage ||
                        qBlue(from[x]) != coverage || x == 0 || y == 0 || x == lastX || y == lastY)
                        return false;
                    to[x] = quint16(face * kCoverages + coverage);
                    quint8 &over = glyphsOver[size_t(y) * size_t(map.width()) + size_t(x)];
                    over = quint8(std::min(over + 1, 2));
                }
            }
        }
    }
    // Where glyphs share a pixel the result is not that of one coverage: its own entry.
    std::vector<bool> used(static_cast<size_t>(coverageEntries()));
    int shared = 0;
    for (int y = 0; y <= lastY; ++y) {
        auto *entry = reinterpret_cast<quint16 *>(map.scanLine(y));
        for (int x = 0; x <= lastX; ++x) {
            if (glyphsOver[size_t(y) * size_t(map.width()) + size_t(x)] > 1)
                entry[x] = quint16(coverageEntries() + shared++);
            else
                used[entry[x]] = true;
        }
    }
    if (entryCount() + shared > 0xFFFF)
        return false;
    map_ = map;
    mapOrigin_ = logical.topLeft();
    sharedPixels_ = shared;
    entries_.clear();
    for (int coverage = 0; coverage < coverageEntries(); ++coverage) {
        if (used[size_t(coverage)])
            entries_.push_back(coverage);
    }
    for (int i = 0; i < shared; ++i)
        entries_.push_back(coverageEntries() + i);
    frame_ = QImage(map_.size(), mapFormat_);
    return true;
}

void TextStamp::stamp(QPainter &painter, const QRect &target, const Colours &colours) {
    for (int y = 0; y < map_.height(); ++y) {
        const auto *entry = reinterpret_cast<const quint16 *>(map_.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(frame_.scanLine(y));
        for (int x = 0; x < map_.width(); ++x)
            to[x] = colours.of[entry[x]];
    }
    // Copied in device pixels, one to one.
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / mapRatio_, 1.0 / mapRatio_), true);
    const QTransform toDevice = painter.deviceTransform();
    painter.drawImage(QPoint(target.x() - int(toDevice.dx()), target.y() - int(toDevice.dy())),
                      frame_);
    painter.restore();
    ++framesStamped_;
}

void TextStamp::learn(Colours &colours, const QImage &device, const QRect &target,
                      const QRegion &painted) {
    for (const QRect &part : painted &target) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb *drawn = pixels(device, y);
            const auto *entries =
                reinterpret_cast<const quint16 *>(map_.constScanLine(y - target.y()));
            for (int x = part.left(); x <= part.right(); ++x) {
                const int entry = entries[x - target.x()];
                if (!colours.known[entry]) {
                    colours.known[entry] = true;
                    colours.of[entry] = drawn[x];
                } else if (colours.of[entry] != drawn[x]) {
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
