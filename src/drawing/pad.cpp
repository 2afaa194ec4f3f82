#include "pad.h"

#include "canvas.h"
#include "runtime/services.h"

#include <QLineEdit>

namespace morvanta {

namespace {
std::int16_t numberIn(const QLineEdit *box) {
    return toInt16(rtcR8ValFromBstr(box->text()));
}
} // namespace

void DrawingPad::mouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPointF) {
    pendown_ = true;
    canvas_.setPenWidth(numberIn(boxes_.width));
    const int red = numberIn(boxes_.red);
    const int green = numberIn(boxes_.green);
    const int blue = numberIn(boxes_.blue);
    canvas_.setForeColour(rtcRgb(red, green, blue));
}

void DrawingPad::mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF twips) {
    // A press whose release never came (a box opened mid-stroke, say) must not leave the pen
    // down: a move with no button held lifts it.
    if (buttons == Qt::NoButton)
        pendown_ = false;
    if (pendown_)
        canvas_.drawPoint(twips);
}

void DrawingPad::mouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPointF) {
    pendown_ = false;
}

} // namespace morvanta
