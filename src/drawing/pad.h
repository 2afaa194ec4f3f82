#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <Qt>
#include <cstdint>

class QLineEdit;

namespace morvanta {

class Canvas;

// The canvas draws from now on in the pen that the four pen texts describe.
void takeUpPen(Canvas &canvas, const QString &width, const QString &red, const QString &green,
               const QString &blue);

// Freehand drawing: while a mouse button is held on the canvas, every reported pointer position
// gets a dot in the pen that the four pen boxes described when the button went down. It listens
// to the canvas it draws on for as long as it lives.
class DrawingPad : public QObject {
    Q_OBJECT
public:
    struct PenBoxes {
        QLineEdit *width, *red, *green, *blue;
    };

    DrawingPad(PenBoxes boxes, Canvas &canvas, QObject *parent);

    // A press takes up the pen the boxes describe, whichever button and wherever it is.
    void mouseDown();
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseUp();

    bool isPenDown() const { return penDown_; }

private:
    PenBoxes boxes_;
    Canvas &canvas_;
    bool penDown_ = false;
};

} // namespace morvanta
