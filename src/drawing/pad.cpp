#include "pad.h"

#include "canvas.h"
#include "runtime/text.h"

#include <QLineEdit>

namespace morvanta {

namespace {
std::int16_t numberIn(const QString &text) {
    return toInt16(leadingNumber(text));
}
} // namespace

Pen penFrom(const QString &width, const QString &red, const QString &green, const QString &blue) {
    const std::int16_t w = numberIn(width);
    const int r = numberIn(red);
    const int g = numberIn(green);
    const int b = numberIn(blue);
    return {w, rgb(r, g, b)};
}

DrawingPad::DrawingPad(PenBoxes boxes, Canvas &canvas, QObject *parent)
    : QObject(parent), boxes_(boxes), canvas_(canvas) {
    connect(&canvas, &Canvas::mouseDown, this, &DrawingPad::mouseDown);
    connect(&canvas, &Canvas::mouseMove, this, &DrawingPad::mouseMove);
    connect(&canvas, &Canvas::mouseUp, this, &DrawingPad::mouseUp);
}

void DrawingPad::mouseDown() {
    penDown_ = true;
    const Pen pen = penFrom(boxes_.width->text(), boxes_.red->text(), boxes_.green->text(),
                            boxes_.blue->text());
    canvas_.setPenWidth(pen.width);
    canvas_.setForeColour(pen.colour);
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
