#include "canvas.h"

#include "runtime/twips.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace morvanta {

namespace {

// How long one slice of painting a drawing afresh may hold the window: well within a frame.
constexpr int kSliceMs = 4;

} // namespace

Canvas::Canvas(QSize field, const QColor &background, QWidget *parent)
    : QWidget(parent), field_(field), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    nextSlice_.setSingleShot(true);
    connect(&nextSlice_, &QTimer::timeout, this, &Canvas::paintSlice);
}

void Canvas::addLine(const QLine &pixels) {
    lines_.append(pixels);
    update(QRect(pixels.p1(), pixels.p2()).normalized().adjusted(-1, -1, 1, 1));
}

void Canvas::drawPoint(const QPointF &twips) {
    if (drawing_.isNull())
        keepDrawing(size(), devicePixelRatioF());
    const Dot dot{float(twips.x()), float(twips.y())};
    const QRect reach = paintDot(drawing_, dot, pen_);
    if (!reach.intersects(drawing_.rect()))
        return;
    // Painted afresh meanwhile: the slices reach this dot too, as it is in the record.
    dots_.append(dot, pen_);
    const qreal ratio = drawing_.devicePixelRatio();
    update(QRectF(QPointF(reach.topLeft()) / ratio, QSizeF(reach.size()) / ratio).toAlignedRect());
}

QImage Canvas::drawing() const {
    return drawing_.isNull() ? blank(field_.expandedTo(size()), devicePixelRatioF()) : drawing_;
}

QImage Canvas::blank(QSize size, qreal ratio) const {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background_);
    return image;
}

QImage Canvas::grown(const QImage &image, QSize size) const {
    QImage bigger = blank(size, image.devicePixelRatio());
    QPainter painter(&bigger);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    return bigger;
}

bool Canvas::event(QEvent *event) {
    // Sent when the window lands on another screen, whose pixel ratio the drawing follows. It is
    // the one way Qt 6.4 tells a widget of a new screen (its enum marks it internal; Qt 6.6 adds
    // DevicePixelRatioChange). The main window follows QWindow::screenChanged only to keep its
    // size; the canvas follows the ratio itself, so a move with no resize repaints it too
    // (DrawingTest::aMoveToAnotherScreenAloneRepaintsTheDrawing).
    if (event->type() == QEvent::ScreenChangeInternal && !drawing_.isNull())
        keepDrawing(size(), devicePixelRatioF());
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (drawing_.isNull()) {
        painter.fillRect(area, background_);
    } else {
        // At another ratio than the window's (while it is painted afresh) the image is scaled.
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
    if (drawing_.isNull()) {
        drawing_ = blank(wanted, ratio);
        return;
    }
    if (wanted != kept)
        drawing_ = grown(drawing_, wanted);
    if (ratio == drawing_.devicePixelRatio()) {
        // Back where it was before a repainting ended: the image shown is the one wanted.
        pending_ = QImage();
        nextSlice_.stop();
        return;
    }
    if (repainting() && ratio == pending_.devicePixelRatio()) {
        if (pending_.deviceIndependentSize().toSize() != wanted)
            pending_ = grown(pending_, wanted);
        return;
    }
    // Its background too is laid a slice at a time: at 2× the image alone is megabytes whose first
    // touch costs tens of milliseconds.
    pending_ = QImage(wanted * ratio, QImage::Format_RGB32);
    pending_.setDevicePixelRatio(ratio);
    pendingRowsLaid_ = 0;
    pendingNext_ = 0;
    paintSlice();
}

void Canvas::paintSlice() {
    QElapsedTimer slice;
    slice.start();
    const auto sliceOver = [&] { return slice.elapsed() >= kSliceMs; };
    constexpr int kRowsAtOnce = 32;
    const QRgb background = background_.rgb();
    while (pendingRowsLaid_ < pending_.height() && !sliceOver()) {
        const int end = std::min(pendingRowsLaid_ + kRowsAtOnce, pending_.height());
        for (; pendingRowsLaid_ < end; ++pendingRowsLaid_) {
            auto *row = reinterpret_cast<QRgb *>(pending_.scanLine(pendingRowsLaid_));
            std::fill(row, row + pending_.width(), background);
        }
    }
    if (pendingRowsLaid_ == pending_.height())
        pendingNext_ = dots_.paint(pending_, pendingNext_, sliceOver);
    if (pendingRowsLaid_ < pending_.height() || pendingNext_ < dots_.size()) {
        nextSlice_.start(0);
        return;
    }
    drawing_ = std::exchange(pending_, QImage());
    update();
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
