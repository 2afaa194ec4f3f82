#include "canvas.h"

#include "runtime/twips.h"

#include <QMouseEvent>
#include <QPainter>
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

Canvas::Canvas(QSize field, ColourValue background, QWidget *parent)
    : QWidget(parent), field_(field), background_(toQColor(background)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::addLine(const QLine &pixels) {
    lines_.append(pixels);
    update(QRect(pixels.p1(), pixels.p2()).normalized().adjusted(-1, -1, 1, 1));
}

void Canvas::drawPoint(const QPointF &twips) {
    if (drawing_.isNull())
        keepDrawing(size(), devicePixelRatioF());
    // Placed and sized in the drawing's own pixels: at a scale such as 1.5 the pointer moves by
    // device pixels, and a dot a whole number of them across, on each position it passes, keeps a
    // slow stroke as continuous as at 1.
    const qreal ratio = drawing_.devicePixelRatio();
    const QPointF at = twipsToPixels(twips) * ratio;
    // The pointer is always on a whole device pixel; arithmetic may have left it a hair short.
    constexpr qreal kHair = 1e-6;
    const QPoint pointed(int(std::floor(at.x() + kHair)), int(std::floor(at.y() + kHair)));
    const int diameter = std::max(int(std::lround(std::max<int>(penWidth_, 1) * ratio)), 1);
    // An odd dot is centred on the pixel pointed at, an even one on that pixel's top-left
    // corner: either way it is exactly `diameter` pixels across and covers the pixel pointed at.
    const qreal offset = diameter % 2 ? 0.5 : 0.0;
    const QPointF centre(pointed.x() + offset, pointed.y() + offset);
    fillDisc(drawing_, centre, diameter / 2.0, toQColor(foreColour_).rgb());
    const int radius = diameter / 2 + 1;
    const QRectF touched(QPointF(pointed - QPoint(radius, radius)) / ratio,
                         QSizeF(2 * radius + 1, 2 * radius + 1) / ratio);
    update(touched.toAlignedRect());
}

QImage Canvas::drawing() const {
    if (!drawing_.isNull())
        return drawing_;
    QImage blank(field_.expandedTo(size()) * devicePixelRatioF(), QImage::Format_RGB32);
    blank.setDevicePixelRatio(devicePixelRatioF());
    blank.fill(background_);
    return blank;
}

void Canvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (drawing_.isNull()) {
        painter.fillRect(area, background_);
    } else {
        // The window may have moved to a screen of another pixel ratio since the last frame;
        // such a move repaints the whole window, so the drawing follows before the next dot.
        keepDrawing(size(), devicePixelRatioF());
        const qreal ratio = drawing_.devicePixelRatio();
        painter.drawImage(area, drawing_,
                          QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                                 area.height() * ratio));
    }
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine &line : lines_) {
        if (area.intersects(QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1)))
            painter.drawLine(line);
    }
}

void Canvas::resizeEvent(QResizeEvent *event) {
    if (!drawing_.isNull())
        keepDrawing(event->size(), devicePixelRatioF());
    QWidget::resizeEvent(event);
}

void Canvas::keepDrawing(QSize size, qreal ratio) {
    const QSize kept = drawing_.deviceIndependentSize().toSize();
    const QSize wanted = size.expandedTo(field_).expandedTo(kept);
    if (!drawing_.isNull() && wanted == kept && ratio == drawing_.devicePixelRatio())
        return;
    QImage grown(wanted * ratio, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(background_);
    if (!drawing_.isNull()) {
        // At a new pixel ratio the dots drawn so far are scaled over; new ones are drawn sharp.
        QPainter painter(&grown);
        painter.drawImage(QRectF(QPointF(0, 0), drawing_.deviceIndependentSize()), drawing_);
    }
    drawing_ = std::move(grown);
}

QPointF Canvas::pointerAt(const QMouseEvent &event) const {
    // Qt hands a widget its mouse position rounded to whole logical pixels, which at a scale such
    // as 1.25 leaves one device pixel in five out of reach; the event's place in the window keeps
    // the fraction. (An event made by hand has no such place: its own position serves.)
    const QPointF inWindow = event.scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    const QPointF rounding = inWindow - event.position();
    return std::abs(rounding.x()) <= 0.5 && std::abs(rounding.y()) <= 0.5 ? inWindow
                                                                          : event.position();
}

void Canvas::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->button(), event->modifiers(), toTwips(pointerAt(*event)));
}

void Canvas::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMove(event->buttons(), event->modifiers(), toTwips(pointerAt(*event)));
}

void Canvas::mouseReleaseEvent(QMouseEvent *event) {
    emit mouseUp(event->button(), event->modifiers(), toTwips(pointerAt(*event)));
}

} // namespace morvanta
