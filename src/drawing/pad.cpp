#include "pad.h"

#include "canvas.h"
#include "runtime/text.h"

#include <QLineEdit>

namespace morvanta {

namespace {

// A pen: its width in pixels and its colour.
struct Pen {
    std::int16_t width;
    QColor colour;
};

std::int16_t numberIn(const QString &text) {
    return toInt16(leadingNumber(text));
}

// The pen that the four pen texts describe (width, red, green, blue): each is read as the number
// it starts with and converted to a 16-bit whole number, in that order.
Pen penFrom(const QString &width, const QString &red, const QString &green, const QString &blue) {
    const std::int16_t w = numberIn(width);
    const int r = numberIn(red);
    const int g = numberIn(green);
    const int b = numberIn(blue);
    return {w, rgb(r, g, b)};
}

} // namespace

void takeUpPen(Canvas &canvas, const QString &width, const QString &red, const QString &green,
               const QString &blue) {
    const Pen pen = penFrom(width, red, green, blue);
    canvas.setPenWidth(pen.width);
    canvas.setForeColour(pen.colour);
}

DrawingPad::DrawingPad(PenBoxes boxes, Canvas &canvas, QObject *parent)
    : QObject(parent), boxes_(boxes), canvas_(canvas) {
    connect(&canvas, &Canvas::mouseDown, this, &DrawingPad::mouseDown);
    connect(&canvas, &Canvas::mouseMove, this, &DrawingPad::mouseMove);
    connect(&canvas, &Canvas::mouseUp, this, &DrawingPad::mouseUp);
}

void DrawingPad::mouseDown() {
    penDown_ = true;
    takeUpPen(canvas_, boxes_.width->text(), boxes_.red->text(), boxes_.green->text(),
              boxes_.blue->text());
}

void DrawingPad::mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF twips) {
    // A press whose release never came (a box opened mid-stroke, say) must not leave the pen
    // down: a move with no button held lifts it.
    if (buttons == Qt::NoButton)
        penDown_ = false;
    if (penDown_)
        canvas_.drawPoint(twips);
}

void DrawingPad::mouseUp() {
    penDown_ = false;
}

} // namespace morvanta
