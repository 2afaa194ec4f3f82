#pragma once

#include "runtime/services.h"

#include <QImage>
#include <QLine>
#include <QVector>
#include <QWidget>
#include <cstdint>

namespace morvanta {

// The window's own surface: its background, what has been drawn on it, and the outline lines.
// It carries the window's pen (width in pixels and fore colour) and reports the mouse in twips.
// Everything drawn is kept in a backing image, so covering, minimising or resizing the window
// never loses it. The image is made at the first dot (until then the surface is its background
// alone); it covers at least the whole field, grows with the window and follows the pixel ratio
// of the screen the window is on.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QSize field, ColourValue background, QWidget *parent);

    void addLine(const QLine &pixels);
    const QVector<QLine> &lines() const { return lines_; }

    std::int16_t penWidth() const { return penWidth_; }
    void setPenWidth(std::int16_t width) { penWidth_ = width; }
    ColourValue foreColour() const { return foreColour_; }
    void setForeColour(ColourValue colour) { foreColour_ = colour; }

    // A filled dot in the fore colour, exactly the pen width in pixels across (at least one),
    // snapped to the pixel grid: an odd width is centred on the pixel the point lies in, an even
    // one on that pixel's top-left corner.
    void drawPoint(const QPointF &twips);

    // What has been drawn, background included, at the screen's device pixel ratio.
    QImage drawing() const;
    // Takes the drawing to this size (at least) and pixel ratio, keeping what is drawn on it.
    void keepDrawing(QSize size, qreal ratio);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF twips);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF twips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the pointer is on the surface, in logical pixels, to the device pixel.
    QPointF pointerAt(const QMouseEvent &event) const;

    QSize field_;
    QColor background_;
    QImage drawing_;
    QVector<QLine> lines_;
    std::int16_t penWidth_ = 1;
    ColourValue foreColour_ = 0;
};

} // namespace morvanta
