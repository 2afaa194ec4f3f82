#include "canvas.h"

#include "runtime/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace morvanta {

Canvas::Canvas(QSize field, ColourValue background, QWidget *parent)
    : QWidget(parent), background_(toQColor(background)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    coverAtLeast(field);
}

void Canvas::addLine(const QLine &pixels) {
    lines_.append(pixels);
    update(QRect(pixels.p1(), pixels.p2()).normalized().adjusted(-1, -1, 1, 1));
}

void Canvas::drawPoint(const QPointF &twips) {
    const QPointF centre = twipsToPixels(twips);
    const int diameter = std::max<int>(penWidth_, 1);
    const QColor colour = toQColor(foreColour_);
    // Pixel (x, y) has its centre at (x + 0.5, y + 0.5): the dot is centred on the pixel pointed at.
    const QPointF pixelCentre(std::floor(centre.x()) + 0.5, std::floor(centre.y()) + 0.5);
    const QRectF dot(pixelCentre.x() - diameter / 2.0, pixelCentre.y() - diameter / 2.0, diameter,
                     diameter);
    {
        QPainter painter(&drawing_);
        if (diameter == 1) {
            painter.fillRect(dot, colour);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(dot);
        }
    }
    update(dot.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Canvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = drawing_.devicePixelRatio();
    painter.drawImage(area, drawing_,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                             area.height() * ratio));
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine &line : lines_)
        painter.drawLine(line);
}

void Canvas::resizeEvent(QResizeEvent *event) {
    coverAtLeast(event->size());
    QWidget::resizeEvent(event);
}

void Canvas::coverAtLeast(QSize size) {
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size.expandedTo(drawing_.deviceIndependentSize().toSize());
    if (!drawing_.isNull() && wanted == drawing_.deviceIndependentSize().toSize())
        return;
    QImage grown(wanted * ratio, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(background_);
    if (!drawing_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPointF(0, 0), drawing_);
    }
    drawing_ = std::move(grown);
}

void Canvas::mousePressEvent(QMouseEvent *event) {
    emit mouseDown(event->button(), event->modifiers(), toTwips(event->position()));
}

void Canvas::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMove(event->buttons(), event->modifiers(), toTwips(event->position()));
}

void Canvas::mouseReleaseEvent(QMouseEvent *event) {
    emit mouseUp(event->button(), event->modifiers(), toTwips(event->position()));
}

} // namespace morvanta
