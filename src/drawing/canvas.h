#pragma once

#include "dots.h"

#include <QImage>
#include <QLine>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <cstdint>

namespace morvanta {

// The window's own surface: its background, what has been drawn on it, and the outline lines.
// It carries the window's pen (width in pixels and fore colour) and reports the mouse in twips.
// Every dot is kept as drawn (its place, width and colour) and painted into a backing image, so
// covering, minimising or resizing the window never loses it. The image is made at the first dot
// (until then the surface is its background alone); it covers at least the whole field and grows
// with the window. On a screen of another pixel ratio it is painted afresh from the dots, as if
// they had been drawn there: a long drawing a slice at a time, the old image showing meanwhile,
// so the clock never waits for it.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QSize field, const QColor &background, QWidget *parent);

    void addLine(const QLine &pixels);
    const QVector<QLine> &lines() const { return lines_; }

    std::int16_t penWidth() const { return pen_.width; }
    void setPenWidth(std::int16_t width) { pen_.width = width; }
    QColor foreColour() const { return QColor::fromRgb(pen_.colour); }
    void setForeColour(const QColor &colour) { pen_.colour = colour.rgb(); }

    // A filled dot in the fore colour, exactly the pen width in pixels across (at least one),
    // snapped to the pixel grid (see paintDot). A dot wholly outside the image, dragged past the
    // window and the field, is not kept: the image has no room for it.
    void drawPoint(const QPointF &twips);

    // What has been drawn, background included, as the surface shows it.
    QImage drawing() const;
    // Takes the drawing to this size (at least) and pixel ratio, keeping what is drawn on it: at
    // another ratio it is painted afresh from the dots, the first slice at once.
    void keepDrawing(QSize size, qreal ratio);
    // True while the drawing is being painted afresh at a new pixel ratio.
    bool repainting() const { return !pending_.isNull(); }
    // How many dots the drawing holds.
    std::size_t dotCount() const { return dots_.size(); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the pointer is on the surface, in logical pixels, to the device pixel.
    QPointF pointerAt(const QMouseEvent &event) const;

    QImage blank(QSize size, qreal ratio) const;
    // The image grown to `size` at its own ratio, what it holds kept.
    QImage grown(const QImage &image, QSize size) const;
    void paintSlice();

    QSize field_;
    QColor background_;
    DotRecord dots_;
    QImage drawing_;
    // The drawing being painted afresh at a new ratio: the rows of background laid so far, then
    // the first dot not yet in it.
    QImage pending_;
    int pendingRowsLaid_ = 0;
    std::size_t pendingNext_ = 0;
    QTimer nextSlice_;
    QVector<QLine> lines_;
    // The pen as the dots take it: the width, and the fore colour as a pixel.
    DotPen pen_{1, qRgb(0, 0, 0)};
};

} // namespace morvanta
