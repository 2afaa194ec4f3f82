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
constexpr int kMostTables = 128;
// Faces in one text, and coverage indexes kept before starting afresh (they are 16 bits).
constexpr int kMostFaces = 254;
constexpr int kMostIndexes = 0xF000;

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

// The image the painter draws into, when what it draws there can be read back and learnt from.
const QImage *learnableDevice(QPainter &painter, const QColor &text, const QColor &background) {
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || text.alpha() != 255 ||
        background.alpha() != 255 || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied
               ? image
               : nullptr;
}

// The device pixels the painter may have touched in this frame.
QRegion paintedRegion(QPainter &painter, const QImage &device) {
    QRegion painted = painter.paintEngine()->systemClip();
    if (painted.isEmpty())
        painted = QRegion(device.rect());
    if (painter.hasClipping())
        painted &= painter.deviceTransform().map(painter.clipRegion());
    return painted & device.rect();
}

template <typename Pixel> const Pixel *row(const QImage &image, int y) {
    return reinterpret_cast<const Pixel *>(image.constScanLine(y));
}

} // namespace

void TextStamp::setGlyphs(const QList<QGlyphRun> &glyphs) {
    glyphs_ = glyphs;
    coverageReady_ = false;
}

void TextStamp::draw(QPainter &painter, const QPoint &origin, const QColor &text,
                     const QColor &background) {
    const QImage *device = unprovable_ ? nullptr : learnableDevice(painter, text, background);
    const QTransform toDevice = painter.deviceTransform();
    const int ratio = wholeScale(toDevice);
    if (!device || !ratio || !prepareCoverage(ratio, device->format())) {
        drawGlyphs(painter, origin, text);
        return;
    }
    LookupTable &table = tableFor(text, background);
    const QPoint at = origin + coverageOrigin_;
    if (knowsAll(table)) {
        stamp(painter, at, table);
        return;
    }
    drawGlyphs(painter, origin, text);
    learn(table, *device, QRect(toDevice.map(at), coverage_.size()),
          paintedRegion(painter, *device));
}

void TextStamp::drawGlyphs(QPainter &painter, const QPoint &origin, const QColor &text) const {
    painter.setPen(text);
    for (const QGlyphRun &run : glyphs_)
        painter.drawGlyphRun(origin, run);
}

bool TextStamp::prepareCoverage(int ratio, QImage::Format format) {
    if (coverageReady_ && ratio == coverageRatio_ && format == coverageFormat_)
        return !coverage_.isNull();
    // Colours learnt on one pixel format are not those of another.
    if (format != coverageFormat_ || indexes_.size() > kMostIndexes) {
        tables_.clear();
        indexes_.clear();
        faces_.clear();
    }
    coverageReady_ = true;
    coverageRatio_ = ratio;
    coverageFormat_ = format;
    QRectF bounds;
    for (const QGlyphRun &run : glyphs_)
        bounds |= run.boundingRect();
    const QRect logical = bounds.toAlignedRect().adjusted(-kRoom, -kRoom, kRoom, kRoom);
    std::vector<quint32> layers;
    if (bounds.isEmpty() || !measureCoverage(logical, ratio, layers) ||
        !indexCoverage(layers, logical.size() * ratio)) {
        coverage_ = QImage();
        return false;
    }
    coverageOrigin_ = logical.topLeft();
    findSpans();
    layer_ = QImage(coverage_.size(), format);
    return true;
}

bool TextStamp::measureCoverage(const QRect &logical, int ratio, std::vector<quint32> &layers) {
    // Each glyph drawn on its own over transparency (where no gamma correction applies): each
    // pixel's opacity is how much of it the glyph covers. A pixel's layers are the (face,
    // coverage) pairs it is blended with, in the order the glyphs are drawn, eight bits each.
    QImage probe(logical.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    const int width = probe.width(), height = probe.height();
    layers.assign(size_t(width) * size_t(height), 0);
    for (const QGlyphRun &run : glyphs_) {
        qsizetype face = faces_.indexOf(run.rawFont());
        if (face < 0) {
            face = faces_.size();
            faces_.append(run.rawFont());
        }
        if (face >= kMostFaces)
            return false;
        const QList<quint32> glyphIndexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphIndexes.size(); ++i) {
            QGlyphRun glyph = run;
            glyph.setGlyphIndexes({glyphIndexes[i]});
            glyph.setPositions({positions[i]});
            probe.fill(Qt::transparent);
            {
                QPainter painter(&probe);
                painter.translate(-logical.topLeft());
                painter.setPen(Qt::white);
                painter.drawGlyphRun(QPointF(0, 0), glyph);
            }
            for (int y = 0; y < height; ++y) {
                const QRgb *drawn = row<QRgb>(probe, y);
                quint32 *pixelLayers = layers.data() + size_t(y) * size_t(width);
                for (int x = 0; x < width; ++x) {
                    const int coverage = qAlpha(drawn[x]);
                    if (!coverage)
                        continue;
                    // Coloured: drawn in subpixels, which a coverage cannot hold. At the edge:
                    // the glyph may reach beyond the map. Under three glyphs: too rare to keep.
                    if (qRed(drawn[x]) != coverage || qGreen(drawn[x]) != coverage ||
                        qBlue(drawn[x]) != coverage || x == 0 || y == 0 || x == width - 1 ||
                        y == height - 1 || pixelLayers[x] > 0xFFFF)
                        return false;
                    pixelLayers[x] =
                        pixelLayers[x] << 16 | quint32(face + 1) << 8 | quint32(coverage);
                }
            }
        }
    }
    return true;
}

bool TextStamp::indexCoverage(const std::vector<quint32> &layers, const QSize &size) {
    if (coverage_.size() != size)
        coverage_ = QImage(size, QImage::Format_Grayscale16);
    std::vector<bool> used;
    indexesUsed_.clear();
    for (int y = 0; y < size.height(); ++y) {
        auto *index = reinterpret_cast<quint16 *>(coverage_.scanLine(y));
        const quint32 *pixelLayers = layers.data() + size_t(y) * size_t(size.width());
        for (int x = 0; x < size.width(); ++x) {
            if (indexes_.size() > 0xFFFF)
                return false; // the next text starts them afresh
            index[x] = indexOf(pixelLayers[x]);
            if (index[x] >= used.size())
                used.resize(index[x] + 1u);
            if (!used[index[x]]) {
                used[index[x]] = true;
                indexesUsed_.push_back(index[x]);
            }
        }
    }
    return true;
}

quint16 TextStamp::indexOf(quint32 layers) {
    const auto found = indexes_.constFind(layers);
    if (found != indexes_.constEnd())
        return *found;
    const auto index = quint16(indexes_.size());
    indexes_.insert(layers, index);
    return index;
}

void TextStamp::findSpans() {
    const quint16 background = backgroundIndex_ = indexOf(0);
    spans_.clear();
    spanIndexes_.clear();
    for (int y = 0; y < coverage_.height(); ++y) {
        const quint16 *index = row<quint16>(coverage_, y);
        for (int x = 0; x < coverage_.width();) {
            if (index[x] == background) {
                ++x;
                continue;
            }
            Span span{y, x, 0, int(spanIndexes_.size())};
            for (; x < coverage_.width() && index[x] != background; ++x)
                spanIndexes_.push_back(index[x]);
            span.length = x - span.x;
            spans_.push_back(span);
        }
    }
}

TextStamp::LookupTable &TextStamp::tableFor(const QColor &text, const QColor &background) {
    if (tables_.size() >= kMostTables)
        tables_.clear();
    LookupTable &table = tables_[quint64(text.rgba()) << 32 | background.rgba()];
    if (table.colour.size() < indexes_.size()) {
        table.colour.resize(indexes_.size());
        table.known.resize(size_t(indexes_.size()), 0);
    }
    return table;
}

bool TextStamp::knowsAll(const LookupTable &table) const {
    return std::all_of(indexesUsed_.cbegin(), indexesUsed_.cend(),
                       [&](quint16 index) { return table.known[index]; });
}

void TextStamp::learn(LookupTable &table, const QImage &device, const QRect &target,
                      const QRegion &painted) {
    for (const QRect &part : painted.intersected(target)) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb *drawn = row<QRgb>(device, y);
            const quint16 *index = row<quint16>(coverage_, y - target.y()) - target.x();
            for (int x = part.left(); x <= part.right(); ++x) {
                if (!table.known[index[x]]) {
                    table.known[index[x]] = 1;
                    table.colour[index[x]] = drawn[x];
                } else if (table.colour[index[x]] != drawn[x]) {
                    // Not what the coverage map says: nothing learnt can be trusted.
                    unprovable_ = true;
                    tables_.clear();
                    return;
                }
            }
        }
    }
}

void TextStamp::stamp(QPainter &painter, const QPoint &at, const LookupTable &table) {
    // The layer is what the device showed when this pair was learnt, the whole map through: the
    // background, and the covered pixels in this pair's colours. Opaque, it is copied, not
    // blended.
    const QRgb *colour = table.colour.constData();
    layer_.fill(colour[backgroundIndex_]);
    for (const Span &span : spans_) {
        auto *line = reinterpret_cast<QRgb *>(layer_.scanLine(span.y));
        const quint16 *index = spanIndexes_.data() + span.first;
        for (int i = 0; i < span.length; ++i)
            line[span.x + i] = colour[index[i]];
    }
    // In device pixels, so that the layer is copied one to one rather than scaled by 1.
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / coverageRatio_, 1.0 / coverageRatio_),
                              true);
    painter.drawImage(at * coverageRatio_, layer_);
    painter.restore();
    ++framesStamped_;
}

} // namespace morvanta
